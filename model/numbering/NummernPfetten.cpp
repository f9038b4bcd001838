// The purlin pass of the numbering run: purlins, the purlins of the dormers and the brackets, which
// take the name of their purlin and a letter.
#include "model/numbering/Nummern.h"

#include "geometry/Matrix.h"
#include "model/computation/Konsole.h"
#include "model/keys/KeyFunctions.h"
#include "model/members/Holz.h"
#include "model/numbering/NummernDurchgang.h"
#include "model/numbering/NummernFolge.h"
#include "model/numbering/NummernSchema.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/roof/profile/ObjektBox.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace
{
// One bracket to be named: its purlin's name, its kind code and the height of its body's top.
struct CKonsolenNummer
{
    CHolz* pKonsole;
    CString strPfette;
    int nArt;
    double dOben;
};

// The bracket's record; none for a bracket without bracket position, bracket pattern, purlin or
// body, which keeps its name.
bool KonsolenNummer(CHolz& konsole, CKonsolenNummer& nummer)
{
    const auto* pPosition = dynamic_cast<const CPositionKonsole*>(konsole.GetPosition());
    const auto* pMuster = pPosition ? dynamic_cast<const CKonsole*>(pPosition->GetMuster()) : nullptr;
    const CHolz* pPfette = pPosition ? pPosition->GetPfette() : nullptr;
    CHolzMultiPlane* pKoerper = konsole.GetKoerper();
    if (!pMuster || !pPfette || !pKoerper)
        return false;
    CMatrix welt;
    CPunkt minimum, maximum;
    if (!CObjektBox(pKoerper, &welt).GetMinMax(minimum, maximum))
        return false;
    nummer = {&konsole, pPfette->GetBezeichnung(), pMuster->m_iPfettenKopf.m_Value, maximum.z};
    return true;
}

bool KonsoleVor(const CKonsolenNummer& a, const CKonsolenNummer& b)
{
    const int nName = std::strcmp(a.strPfette.GetString(), b.strPfette.GetString());
    if (nName != 0)
        return nName < 0;
    return std::tie(a.nArt, a.dOben) < std::tie(b.nArt, b.dOben);
}

int NummeriereGaupenPfetten(int nZaehler)
{
    CRefObjectArray<CGaupe> gaupen(1);
    GetAlleGaupen(gaupen);
    for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
    {
        const CGaupe* pGaupe = gaupen.GetAt(i);
        if (!pGaupe || !pGaupe->IstPfettenGaupe())
            continue;
        CFlaechenPosition* pPositionen[2] = {};
        pGaupe->GetPfettenPositionen(pPositionen[0], pPositionen[1]);
        for (const CFlaechenPosition* pPosition : pPositionen)
            for (int n = 1; pPosition && n <= pPosition->GetHolzAnzahl(); ++n)
                if (CHolz* pHolz = pPosition->GetHolzNr(n))
                {
                    ++nZaehler;
                    BenenneHolz(*pHolz, nZaehler,
                                EbenenLabel(TraegerFlaecheVon(*pHolz)) + "P" + NummernText(nZaehler, 3));
                }
    }
    return nZaehler;
}
} // namespace

void CNummern::NummerierePfetten()
{
    int nZaehler = 0;
    for (CHolz* pHolz :
         InNummernFolge(HoelzerDerArten({IDS_KIND_PURLIN}), {KeyTraegerNummer, KeyHoehe, KeyAchsAnfang}))
    {
        ++nZaehler;
        BenenneHolz(*pHolz, nZaehler,
                    EbenenLabel(TraegerFlaecheVon(*pHolz)) + "P" + NummernText(nZaehler, 3));
    }
    NummeriereGaupenPfetten(nZaehler);

    std::vector<CKonsolenNummer> konsolen;
    for (CHolz* pHolz : HoelzerDerArten({IDS_KIND_BRACKET}, TRUE))
        if (CKonsolenNummer nummer; KonsolenNummer(*pHolz, nummer))
            konsolen.push_back(nummer);
    std::stable_sort(konsolen.begin(), konsolen.end(), KonsoleVor);
    const CString* pPfette = nullptr;
    int nBuchstabe = 0;
    for (const CKonsolenNummer& nummer : konsolen)
    {
        if (!pPfette || !(*pPfette == nummer.strPfette))
        {
            pPfette = &nummer.strPfette;
            nBuchstabe = 0;
        }
        // A bracket keeps its running number: it is named, not counted.
        nummer.pKonsole->SetBezeichnung(nummer.strPfette + KonsolenBuchstaben(nBuchstabe++));
    }
}
