// The member as the lists show it: its kind texts and the transfer records of the timber-list
// hand-off, one per connected part of its body, and the material texts of its cross-section.
#include "core/ProgramExceptions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/lists/TransferSaetze.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Hobeln.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr int kNameZeichen = 8;

CString Sprachtext(UINT nId)
{
    CString strText;
    LoadStr(&strText, nId);
    return strText;
}

// Bound to an edge: the kinds that follow one, and every position laid along a carrier edge.
bool IstKantengebunden(const CHolz& holz, const CBasePosition& position)
{
    switch (holz.GetBezeichnungsId())
    {
    case IDS_KIND_EDGE_RAFTER:
    case IDS_KIND_HIP_RAFTER:
    case IDS_KIND_PURLIN:
    case IDS_KIND_CLEAT:
        return true;
    default:
        return position.IstKantenPosition() != FALSE;
    }
}

// The position class the timber list keeps: 4 a dormer's, 1 bound to an edge, 2 a wall's, 3 a
// joist layer's, else 0; a rafter in the roof's area is of class 0.
int PositionsKlasseVon(const CHolz& holz)
{
    const CBasePosition* pPosition = holz.GetPosition();
    if (!pPosition)
        return 0;
    if (holz.IstGaupenHolz())
        return 4;
    if (IstKantengebunden(holz, *pPosition))
        return 1;
    if (holz.IstInWand())
        return 2;
    if (holz.IstInBalkenlage())
        return 3;
    return 0;
}
} // namespace

namespace
{
constexpr LPCTSTR kKeinMaterial = "-";

// The cross-section record of the member's pattern; null without a position or pattern, the
// null-reference exception for a pattern without one.
const Datensatz_Querschnitt* QuerschnittsDatensatz(const CHolz& holz)
{
    const CHolzMuster* pMuster = holz.GetPosition() ? holz.GetMuster() : nullptr;
    if (!pMuster)
        return nullptr;
    const Dimension* pDimension = pMuster->GetDimension();
    if (!pDimension || !pDimension->Querschnitt)
        ThrowNullPointer();
    return pDimension->Querschnitt;
}
} // namespace

CString CHolz::GetMaterialText2() const
{
    const Datensatz_Querschnitt* pDatensatz = QuerschnittsDatensatz(*this);
    return pDatensatz ? pDatensatz->m_BEZ_Kat2 : CString(kKeinMaterial);
}

CString CHolz::GetMaterialText1() const
{
    const Datensatz_Querschnitt* pDatensatz = QuerschnittsDatensatz(*this);
    if (!pDatensatz)
        return kKeinMaterial;
    CString strText = pDatensatz->m_nHaupttyp == 1 ? pDatensatz->m_BEZ_Kat1 : pDatensatz->m_BEZ.m_Text;
    if (pDatensatz->m_nHaupttyp == 0)
        strText += kKeinMaterial;
    return strText;
}

CString CHolz::GetMaterialText() const
{
    const CString strZweiter = GetMaterialText2();
    return strZweiter.IsEmpty() ? GetMaterialText1() : GetMaterialText1() + "/" + strZweiter;
}

CString CHolz::GetGKSK() const
{
    const CHolzMuster* pMuster = GetPosition() ? GetMuster() : nullptr;
    const Dimension* pDimension = pMuster ? pMuster->GetDimension() : nullptr;
    if (!pDimension || !pDimension->Querschnitt)
        return kKeinMaterial;
    return GetMaterialText();
}

BOOL CHolz::IstWerkstoff2() const
{
    const CHolzMuster* pMuster = GetMuster();
    const Dimension* pDimension = pMuster ? pMuster->GetDimension() : nullptr;
    return pDimension && pDimension->Querschnitt && pDimension->Querschnitt->m_iWerkstoff == 2;
}

CString CHolz::GetListenBezeichnung() const
{
    return m_strBenutzerArt.IsEmpty() ? Sprachtext(GetBenutzerBezeichnung()) : m_strBenutzerArt;
}

double CHolz::GetHobelSumme() const
{
    double dSumme = 0.0;
    for (POSITION position = m_pBearbeitungen->GetHeadPosition(); position;)
        if (const auto* pHobel = KindCast<const CHobel_Bearbeitung>(
                static_cast<CBaseBearbeitung*>(*m_pBearbeitungen->GetNext(position))))
            dSumme += pHobel->m_Laenge.m_Value;
    return dSumme;
}

void CHolz::ErzeugeTransferHoelzer(std::vector<std::unique_ptr<CTransferHolz>>& ziel, CHobeln& hobeln) const
{
    if (!GetKoerper())
        return;
    const CString strArt = Sprachtext(GetBezeichnungsId());
    const CString strListenArt = GetListenBezeichnung();
    const CTraegerFlaeche* pTraeger = GetPosition() ? GetPosition()->GetTraegerFlaeche() : nullptr;
    const CString strGeschoss = pTraeger ? pTraeger->GetGeschossKuerzel() : CString("    ");
    const CString strFlaeche = pTraeger ? pTraeger->GetFlaechenKuerzel() : CString("  ");
    const int nKlasse = PositionsKlasseVon(*this);
    const CString strMaterial1 = GetMaterialText1();
    const CString strMaterial2 = GetMaterialText2();
    const double dHobelSumme = GetHobelSumme();

    CRefObjectArray<CHolzMultiPlane> teile(1);
    GetKoerperGeometrie(teile);
    for (int u = 1; u <= teile.GetSize(); ++u)
    {
        auto pSatz = std::make_unique<CTransferHolz>();
        pSatz->m_strHolzart = strArt;
        pSatz->m_strBezeichnung = strListenArt;
        pSatz->m_strArtikelNummer = m_strBezeichnung.Left(kNameZeichen);
        if (teile.GetSize() > 1)
            pSatz->m_strArtikelNummer += "/" + DoubleToText(u, 0);
        pSatz->m_strProfilPraefix = strGeschoss;
        pSatz->m_strProfil = strFlaeche;
        pSatz->m_nStueck = 1;
        pSatz->m_nPositionsKlasse = nKlasse;
        pSatz->m_nMaschinenNummer = GetPositionsNummer(u);
        GetAbmessungenGedreht(kMitKopfKoerpern, pSatz->m_dLaenge, pSatz->m_dBreite, pSatz->m_dHoehe,
                              teile.GetAt(u));
        // The planings the member holds count; the calculator plans only a member that holds none.
        pSatz->m_dHobelLaenge = dHobelSumme != 0.0
                                    ? dHobelSumme
                                    : hobeln.GetHobellaenge(this, teile.GetAt(u), nullptr, CString());
        pSatz->m_strQualitaetsKlasse = strMaterial1;
        // The timber list's "no class" is "-": an empty text would be a class of its own, which no
        // stock timber of the list can name.
        pSatz->m_strSchnittKlasse = strMaterial2.IsEmpty() ? CString(kKeinMaterial) : strMaterial2;
        ziel.push_back(std::move(pSatz));
    }
}
