#include "core/store/StoreHost.h"


namespace
{
}
