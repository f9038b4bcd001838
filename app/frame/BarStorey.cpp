#include "app/frame/BarStorey.h"


namespace
{
}
