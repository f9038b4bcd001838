#include "model/groundplan/AenderungsRunde.h"

namespace
{
// The number of the open round, or of the last one; marks start at 0, before the first.
std::uint64_t s_nAenderungsRunde = 0;
int s_nOffeneAenderungsRunden = 0;
} // namespace

CAenderungsRunde::CAenderungsRunde()
{
    if (s_nOffeneAenderungsRunden++ == 0)
        ++s_nAenderungsRunde;
}

CAenderungsRunde::~CAenderungsRunde()
{
    --s_nOffeneAenderungsRunden;
}

bool CAenderungsRunde::Erstmals(std::uint64_t& nMarke)
{
    if (s_nOffeneAenderungsRunden == 0)
        return true;
    if (nMarke == s_nAenderungsRunde)
        return false;
    nMarke = s_nAenderungsRunde;
    return true;
}
