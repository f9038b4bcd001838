#include "platform/base/ObList.h"

IMPLEMENT_DYNAMIC(CObList, CObject)
