// PKGroundTouchArea: the duel board's instance of the touch surface.
#include "versus/PKGroundTouchArea.h"

#include "versus/PKGroundView.h"

template class BoardTouchArea<PKGroundView>;
