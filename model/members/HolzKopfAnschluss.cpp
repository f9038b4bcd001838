// The head connections of a member: the joint machinings its pattern gives its two ends.
#include "model/members/Holz.h"

int CHolz::KopfAnschluesse(int /*nArt*/, int& /*nAntwort*/)
{
    return 0;
}
