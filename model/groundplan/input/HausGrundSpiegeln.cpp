#include "model/groundplan/input/HausGrundSpiegeln.h"

#include "geometry/Ebene.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"

std::array<std::pair<CPunkt, CPunkt>, 4> WandUmrissKanten(CWand& wand)
{
    const CPunkt a = wand.GetA();
    const CPunkt b = wand.GetB();
    const CPunkt c = wand.GetC();
    const CPunkt d = wand.GetD();
    return {{{a, b}, {c, d}, {a, c}, {b, d}}};
}

CHausGrund* SpiegleHausGrundAnWand(CGeschoss& geschoss, CWand& wand)
{
    CHausGrund* pHausGrund = wand.GetBezugsHausGrund();
    if (!pHausGrund)
        return nullptr;
    // The wall's direction turned left in the plan: the normal of the vertical plane that holds
    // the reference line.
    const CPunkt r = wand.GetRichtung();
    const CEbene spiegel(wand.GetStartPunkt(), CPunkt(-r.y, r.x, r.z));
    CRefPointer<CHausGrund> pKopie = pHausGrund->Spiegeln(spiegel);
    geschoss.AddHausGrund(pKopie);
    return pKopie;
}
