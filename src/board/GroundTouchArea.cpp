// GroundTouchArea: the level board's instance of the touch surface.
#include "board/GroundTouchArea.h"

#include "board/GroundView.h"

template class BoardTouchArea<GroundView>;
