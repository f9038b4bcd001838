/*
 * Leaves the body untouched and reports that no face changed.
 */
#include "model/roof/TraufenAnschmiegen.h"

int TraufenAnschmiegen(CDachKoerper& /*koerper*/)
{
    return 0;
}
