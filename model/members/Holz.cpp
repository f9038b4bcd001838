#include "model/members/Holz.h"

BOOL CHolz::IsUeberschneidungErlaubt(const CHolz* /*pAnderes*/) const
{
    return FALSE;
}
