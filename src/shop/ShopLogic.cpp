// ShopLogic: attaches itself as the facade's list choice.
#include "shop/ShopLogic.h"

ShopLogic::ShopLogic() { ShopListChoice::Attach(this); }

ShopLogic::~ShopLogic() { ShopListChoice::Detach(this); }
