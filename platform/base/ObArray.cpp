#include "platform/base/ObArray.h"

IMPLEMENT_DYNAMIC(CObArray, CObject)
