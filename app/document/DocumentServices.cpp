#include "app/document/DocumentServices.h"


namespace
{
}
