#include "platform/base/StringArray.h"

IMPLEMENT_DYNAMIC(CStringArray, CObject)
