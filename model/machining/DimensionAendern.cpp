#include "model/machining/DimensionAendern.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/crosssections/Querschnitt.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/HolzMuster.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <cstdio>
#include <vector>

IMPLEMENT_SERIAL(CDimension_aendern, CBaseBearbeitung, VERSIONABLE_SCHEMA | CDimension_aendern::kVersion)

namespace
{
// The face kinds of the member's sides.
constexpr int kSeitePlusZ = 1;
constexpr int kSeiteMinusY = 2;
constexpr int kSeiteMinusZ = 3;
constexpr int kSeitePlusY = 4;

// Moves the sides of one direction by the rule: the plus side (kind nPlus) by the whole difference
// neu − alt, both sides by half, or the minus side (kind nMinus) by alt − neu along the axis, so
// that the body grows or shrinks on the chosen side.
void VersetzeSeiten(CBearbeitetesHolz& holz, int nRegel, int nPlus, int nMinus, double dAlt, double dNeu,
                    const CPunkt& achse)
{
    const auto versetze = [&](int nArt, double dAbstand)
    {
        if (CHolzMultiPlane* pKoerper = holz.GetKoerper())
            pKoerper->VersetzeFlaechen(nArt, dAbstand, achse);
    };
    switch (nRegel)
    {
    case CDimension_aendern::kPlusSeite:
        versetze(nPlus, dNeu - dAlt);
        break;
    case CDimension_aendern::kBeideSeiten:
        versetze(nPlus, (dNeu - dAlt) / 2.0);
        versetze(nMinus, (dAlt - dNeu) / 2.0);
        break;
    case CDimension_aendern::kMinusSeite:
        versetze(nMinus, dAlt - dNeu);
        break;
    default:
        break;
    }
}
} // namespace

CDimension_aendern::CDimension_aendern() = default;

CDimension_aendern::CDimension_aendern(CBearbeitetesHolz& holz, BOOL bRegistrieren, BOOL bDialog)
{
    // Dropped: a machining built only in part is handed back; its dialog and its members' updates cope.
    SwallowExceptions(
        [&]
        {
            if (bRegistrieren)
                AddToDataBase(FALSE);
            Beginne(holz, bDialog);
        },
        "Fehler in CDimension_aendern::CDimension_aendern  CDimension_aendern");
}

CDimension_aendern::CDimension_aendern(const std::vector<CBearbeitetesHolz*>& hoelzer, BOOL bRegistrieren,
                                       BOOL bDialog)
{
    // Dropped: a machining built only in part is handed back; its dialog and its members' updates cope.
    SwallowExceptions(
        [&]
        {
            if (bRegistrieren)
                AddToDataBase(FALSE);
            m_Hoelzer.assign(hoelzer.begin(), hoelzer.end());
            if (!m_Hoelzer.empty())
                Beginne(*m_Hoelzer.front(), bDialog);
        },
        "Fehler in CDimension_aendern::CDimension_aendern  CDimension_aendern");
}

CDimension_aendern::~CDimension_aendern() = default;

void CDimension_aendern::Beginne(CBearbeitetesHolz& holz, BOOL bDialog)
{
    // A member carries at most one change of cross-section: an older one goes.
    std::vector<CRefPointer<CBaseBearbeitung>> aeltere;
    CTypedBearbeitungsList& liste = holz.GetBearbeitungen();
    for (POSITION position = liste.GetHeadPosition(); position;)
        if (CBaseBearbeitung* pBearbeitung = *liste.GetNext(position);
            pBearbeitung && pBearbeitung != this && pBearbeitung->IsKindOf(RUNTIME_CLASS(CDimension_aendern)))
            aeltere.emplace_back(pBearbeitung);
    for (const CRefPointer<CBaseBearbeitung>& pAeltere : aeltere)
        CLoeschDienste::Get().LoescheBearbeitung(pAeltere);
    AddHolz(&holz);

    const CHolzMuster* pMuster = holz.GetMuster();
    m_pMusterDimension = pMuster ? pMuster->GetDimension() : nullptr;
    if (!m_pMusterDimension)
        ThrowNullPointer();
    int nBezug = 0;
    double dWert = 0.0;
    double dZusatz = 0.0;
    m_pMusterDimension->Breite.Get(nBezug, dWert, dZusatz);
    m_BezugBreite = Int(RegelAusBezug(nBezug));
    m_BreiteAlt = Double(dWert);
    m_BreiteNeu = m_BreiteAlt;
    m_pMusterDimension->Staerke.Get(nBezug, dWert, dZusatz);
    m_BezugStaerke = Int(RegelAusBezug(nBezug));
    m_StaerkeAlt = Double(dWert);
    m_StaerkeNeu = m_StaerkeAlt;
    if (bDialog)
        DoDialog(FALSE, 0, nullptr);
}

int CDimension_aendern::RegelAusBezug(int nBezug)
{
    switch (nBezug)
    {
    case 1:
        return kMinusSeite;
    case 2:
        return kBeideSeiten;
    default:
        return kPlusSeite;
    }
}

void CDimension_aendern::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    SerializeItems(ar, m_BreiteNeu, m_BreiteAlt, m_BezugBreite, m_StaerkeNeu, m_StaerkeAlt, m_BezugStaerke);
}

void CDimension_aendern::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CDimension_aendern::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_DIMENSION_BREITE_NEU, &m_BreiteNeu},
                                                  {IDS_DIMENSION_BEZUG_BREITE, &m_BezugBreite},
                                                  {IDS_DIMENSION_STAERKE_NEU, &m_StaerkeNeu},
                                                  {IDS_DIMENSION_BEZUG_STAERKE, &m_BezugStaerke}};
    AddWerte(werte);
}

void CDimension_aendern::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the member keeps its size and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            CreateMapper(0, IDS_DIMENSION_AENDERN);
            AddPage(0, IDS_DIMENSION_AENDERN, IDD_STANDARD_PAGE);
            for (const UINT nWert : {IDS_DIMENSION_BEZUG_BREITE, IDS_DIMENSION_BREITE_NEU,
                                     IDS_DIMENSION_BEZUG_STAERKE, IDS_DIMENSION_STAERKE_NEU})
            {
                AddEingabe(nWert, 0);
                // Each input is labelled by the text under its own id, so that no label depends on
                // the item table.
                SetItemLabel(nWert, 0, nWert);
            }
            UpdatePage(0);
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                pHolz->SetStift(kStiftHervorgehoben);
            ShowDialog(bModal, nCBID, uData);
        },
        "Fehler in void CDimension_aendern::DoDialog(BOOL bModal , UINT nCBID, void *uData)");
}

bool CDimension_aendern::OnUpdateDataItemEx(UINT, int, int, int& nResult)
{
    // Dropped: a dialog handler called on every edited value; the dialog stays open.
    SwallowExceptions(
        [&]
        {
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
            {
                pHolz->Aktualisieren(1);
                pHolz->SetStift(kStiftHervorgehoben);
            }
            VermerkeAenderung(SAenderungsVermerk::kHoelzer);
        },
        "Fehler in int CDimension_aendern::OnUpdateDataItemEx ");
    nResult = 1;
    return true;
}

int CDimension_aendern::EndData(UINT, void*)
{
    // Dropped: a dialog handler; the members changed so far stay changed, the dialog closes.
    SwallowExceptions(
        [&]
        {
            CDimensionAendernUmgebung& umgebung = CDimensionAendernUmgebung::Get();
            umgebung.SetHervorgehobenesHolz(nullptr);
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                pHolz->SetStift(kStiftDesBesitzers);
            // Every further member gets the first member's differences, whatever its own size.
            for (std::size_t i = 1; i < m_Hoelzer.size(); ++i)
            {
                CBearbeitetesHolz* pHolz = m_Hoelzer[i];
                const CRefPointer<CDimension_aendern> pWeitere(new CDimension_aendern(*pHolz, TRUE, FALSE));
                pWeitere->UebernehmeWerte(*this);
                pWeitere->ModifyKoerper(pHolz);
            }
            umgebung.BlattNeuAufbauen();
            umgebung.SendeBefehl(ID_HOLZ_DIMENSION_AENDERN);
        },
        "Fehler in CDimension_aendern::EndData  ");
    return 0;
}

BOOL CDimension_aendern::DOnRollBack(UINT, void*)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&]
        {
            CDimensionAendernUmgebung& umgebung = CDimensionAendernUmgebung::Get();
            if (umgebung.HatAktivesBlatt())
            {
                umgebung.SetHervorgehobenesHolz(nullptr);
                if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                    pHolz->SetStift(kStiftDesBesitzers);
                umgebung.SendeBefehl(ID_HOLZEDIT_VERWAISTE_LOESCHEN);
                umgebung.BlattNeuAufbauen();
            }
            while (CBearbeitetesHolz* pHolz = GetErstesHolz())
            {
                const CRefPointer<CBearbeitetesHolz> halter(pHolz);
                EntferneHolz(pHolz);
                pHolz->Aktualisieren(1);
            }
        },
        "Fehler in  ");
    // A cancelled change is no part of the project: it is not saved with it.
    RemoveFromDataBase();
    return FALSE;
}

BOOL CDimension_aendern::GetText(CString& text, const CBearbeitetesHolz*) const
{
    // Dropped: a label of the machining list; it answers FALSE and the text is left as it was.
    return SwallowExceptions(
        [&]
        {
            char szText[256] = {};
            std::snprintf(szText, sizeof szText, "%s %.02f/%.02f %.02f/%.02f",
                          static_cast<LPCTSTR>(LoadLanguageString(IDS_DIMENSIONEN_GEAENDERT)),
                          m_BreiteAlt.m_Value, m_StaerkeAlt.m_Value, m_BreiteNeu.m_Value,
                          m_StaerkeNeu.m_Value);
            text = szText;
        },
        "Fehler in CDimension_aendern::GetText(");
}

BOOL CDimension_aendern::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || pHolz != GetErstesHolz())
        return FALSE;
    // Dropped: a machining that cannot change the body answers FALSE and the next machining applies.
    return SwallowExceptions(
               [&]
               {
                   CPunkt x;
                   CPunkt y;
                   CPunkt z;
                   pHolz->GetRichtungen(x, y, z);
                   VersetzeSeiten(*pHolz, m_BezugBreite.m_Value, kSeitePlusY, kSeiteMinusY,
                                  m_BreiteAlt.m_Value, m_BreiteNeu.m_Value, y);
                   VersetzeSeiten(*pHolz, m_BezugStaerke.m_Value, kSeitePlusZ, kSeiteMinusZ,
                                  m_StaerkeAlt.m_Value, m_StaerkeNeu.m_Value, z);
               },
               "Fehler in BOOL CDimension_aendern::ModifyKoerper(CHolz& Holz)")
               ? TRUE
               : FALSE;
}

void CDimension_aendern::UebernehmeWerte(const CDimension_aendern& andere)
{
    m_BreiteNeu = andere.m_BreiteNeu;
    m_BreiteAlt = andere.m_BreiteAlt;
    m_BezugBreite = andere.m_BezugBreite;
    m_StaerkeNeu = andere.m_StaerkeNeu;
    m_StaerkeAlt = andere.m_StaerkeAlt;
    m_BezugStaerke = andere.m_BezugStaerke;
}
