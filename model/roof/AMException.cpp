#include "model/roof/AMException.h"

IMPLEMENT_DYNAMIC(CAMException, CException)
