#include "model/groundplan/InnenWand.h"

IMPLEMENT_DYNAMIC(CInnenWand, CWand)
