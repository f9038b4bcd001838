#include "platform/base/StringList.h"

IMPLEMENT_DYNAMIC(CStringList, CObject)
