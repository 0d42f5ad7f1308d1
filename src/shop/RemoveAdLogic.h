// The piggy bank and ad removal (least form: what start-up needs of it).
#pragma once

class RemoveAdLogic {
public:
};
