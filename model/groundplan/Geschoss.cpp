#include "model/groundplan/Geschoss.h"

IMPLEMENT_DYNAMIC(CGeschoss, CDataBaseObject)
