// CDachSchnittDienste: the cut of carrier planes by the roof bodies, which the carrier planes of a
// wall and of its layers ask for. The building computation installs its cut; until then there are
// no roofs to cut by and every plane stays whole.
#pragma once

#include "core/RefObjectArray.h"
#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CDachKoerper;
class CKennungsObject;
class CTraegerFlaeche;

class CDachSchnittDienste : public CInstallierbar<CDachSchnittDienste>
{
public:
    virtual ~CDachSchnittDienste() = default;

    // Cuts every face by the roof bodies and puts the pieces into teile (emptied first). The layer
    // code picks the owner's layer whose thickness enters the cut: -99 to 99 that layer in the
    // first mode, 901 to 1099 layer code - 1000 in the second, 1901 to 2099 layer code - 2000 in
    // the third, -999 with bBesitzerSchicht the owner's load-bearing layer. The plain answer: the
    // faces themselves, whole.
    virtual void SchneideMitDaechern(CRefObjectArray<CDachKoerper>& dach,
                                     const CRefObjectArray<CTraegerFlaeche>& flaechen,
                                     CRefObjectArray<CTraegerFlaeche>& teile, CKennungsObject* pBesitzer,
                                     BOOL bBesitzerSchicht, int nSchichtCode) const;
};

// Joins the faces of the second array onto the end of the first.
void VereinigeTraegerArrays(CRefObjectArray<CTraegerFlaeche>& flaechen,
                            const CRefObjectArray<CTraegerFlaeche>& dazu);
