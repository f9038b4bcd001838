/*
 * Breaks a timber member into the connected pieces of its body and feeds their dimensions to the
 * quantity lines. AddStuecke takes its pieces from HolzStuecke, so a member without a body leaves
 * the lines untouched.
 */
#include "model/quantities/HolzStuecke.h"

#include "geometry/solids/HolzMultiPlane.h"
#include "model/quantities/MEEintrag.h"
#include "model/quantities/Massenermittlung.h"

std::vector<SHolzStueck> HolzStuecke(const CHolz& holz)
{
    std::vector<SHolzStueck> stuecke;
    if (!holz.GetKoerper())
        return stuecke;
    CRefObjectArray<CHolzMultiPlane> teile(1);
    holz.GetKoerperGeometrie(teile);
    // The pieces are numbered from 1, so the last index is GetSize() itself.
    for (int i = 1; i <= teile.GetSize(); ++i)
    {
        SHolzStueck stueck;
        holz.GetAbmessungenGedreht(CHolz::kMitKopfKoerpern, stueck.dLaenge, stueck.dBreite, stueck.dHoehe,
                                   teile.GetAt(i));
        stuecke.push_back(stueck);
    }
    return stuecke;
}

void AddStuecke(CMEEintragArray& zeilen, const CHolz& holz, const CString& schluessel)
{
    // A member of two pieces, 3 m and 2 m long, raises the key's line by 2 pieces and 5 m.
    for (const SHolzStueck& stueck : HolzStuecke(holz))
        zeilen.AddLaengeVolumen(stueck.dLaenge, stueck.dBreite, stueck.dHoehe, schluessel);
}

bool IstHolzArt(const CHolz& holz, std::initializer_list<UINT> arten)
{
    const UINT nArt = holz.GetBezeichnungsId();
    for (const UINT art : arten)
        if (nArt == art)
            return true;
    return false;
}

CQueryExpressionPTR QueryKeinStahl()
{
    return !CMassenermittlung::QueryWerkstoff2();
}
