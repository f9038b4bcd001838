// The two shapes of a numbering pass. A position pass gives every position that holds pieces the
// next counter value, which each of its pieces takes as running number, and names a lone piece
// label + prefix + number, several pieces that and "/" with the piece index. A member pass gives
// each member the next counter value and the name label + prefix + number.
#pragma once

#include "platform/base/String.h"

#include <vector>

class CBasePosition;
class CHolz;
class CTraegerFlaeche;

// The counter after the positions; the counter starts after nZaehler.
int NummerierePositionen(const std::vector<CBasePosition*>& positionen, const CString& strLabel,
                         const CString& strPraefix, int nStellen, int nZaehler);
// The same for the members, all under one label.
int NummeriereHoelzer(const std::vector<CHolz*>& hoelzer, const CString& strLabel, const CString& strPraefix,
                      int nStellen, int nZaehler);
void BenenneHolz(CHolz& holz, int nNummer, const CString& strName);
// The carrier plane a member is labelled by: its position's, else its own; null without either.
const CTraegerFlaeche* TraegerFlaecheVon(const CHolz& holz);
