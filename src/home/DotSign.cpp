// The dot's selection.
#include "home/DotSign.h"

#include "engine/GameObject.h"

// Toggles the selected mark alone; smallNode is left as it is.
void DotSign::SetSelect(bool selected) {
    if (selectNode) selectNode->SetActive(selected);
}
