// DataWiring: what the records' screens and logic ask of later folders, and what ui asks of the records.
#pragma once

namespace App {

class DataWiring {
public:
    static void Install();
};

} // namespace App
