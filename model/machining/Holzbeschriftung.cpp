/*
 * Places a text on one side face of a member at a distance from one of its heads. ModifyKoerper
 * turns side, head and distance into the reference edge across the face, and BuildGOArray draws
 * that edge with the text at its middle, so nothing is drawn before an edge has been built or
 * read. Each edit in the dialog builds the edge again, which is why OK only has to clear the
 * marking, while cancel removes a new inscription from its member and the store.
 */
#include "model/machining/Holzbeschriftung.h"

#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOText.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/services/AenderungsVermerk.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CHolzbeschriftung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CHolzbeschriftung::kVersion)

CHolzbeschriftung::CHolzbeschriftung() = default;

CHolzbeschriftung::CHolzbeschriftung(CBearbeitetesHolz& holz, int nKopf, const CString& text,
                                     int nUserBearbeitung)
{
    m_Text = text;
    // Side and head are set before the member is added, because the edge is built from them.
    SetzeGesetzt(m_Seite, static_cast<int>(kOben));
    SetzeGesetzt(m_Kopf, nKopf);
    SetUserBearbeitung(nUserBearbeitung);
    AddHolz(&holz);
    AddToDataBase(FALSE);
    DoDialog(FALSE, 0, nullptr);
}

void CHolzbeschriftung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // A version 2 record has this value ahead of the fields shared with version 1; after reading
    // version 1 it keeps its initial value.
    if (SerializeVersion(ar, kVersion, 1) == 2)
        SerializeItems(ar, m_Markerwert3);
    SerializeItems(ar, m_pBezugskante, m_Text, m_Seite, m_Kopf, m_Markerwert2, m_Markerwert1, m_Ausrichtung,
                   m_Abstand, m_Markerschalter, m_Markerlaenge);
}

// The text's alignment code for a head and an alignment, 0 for a value that is neither head.
// Alignment 1 gives 1440 at the start head and 1424 at the end head; alignment 0 gives 1416 at
// both.
int CHolzbeschriftung::Ausrichtungscode(int nKopf, int nAusrichtung)
{
    // Seen from the end head the text runs the other way, so the two other alignments swap.
    constexpr int kCodes[2][3] = {{1416, 1440, 1424}, {1416, 1424, 1440}};
    if (nKopf != CHolzFlaeche::kAnfangsKopf && nKopf != CHolzFlaeche::kEndKopf)
        return 0;
    // Any alignment other than 0 and 1 is read as the third column, so the index stays inside the
    // table: 7 at the start head gives 1424.
    return kCodes[nKopf == CHolzFlaeche::kEndKopf ? 1 : 0][nAusrichtung == 0 ? 0 : nAusrichtung == 1 ? 1 : 2];
}

// The result is the new m_pBezugskante and not the return value, which is FALSE on every path; the
// dialog handlers ignore it.
BOOL CHolzbeschriftung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper())
        return FALSE;
    // Dropped: an edge that cannot be built leaves the previous one; the body is never changed.
    SwallowExceptions(
        [&]
        {
            CPunkt x, y, z, minimum, maximum;
            pHolz->GetRichtungen(x, y, z);
            pHolz->HuellKoerper(minimum, maximum);
            CPunkt basis;
            // The distance runs from the chosen head into the member: on a member from 0 to 4,
            // distance 0.5 gives 0.5 at the start head and 3.5 at the end head.
            if (m_Kopf.m_Value == CHolzFlaeche::kAnfangsKopf)
                basis = minimum + m_Abstand.m_Value * x;
            else if (m_Kopf.m_Value == CHolzFlaeche::kEndKopf)
                basis = maximum - m_Abstand.m_Value * x;
            const CEbene quer(basis, x);
            struct SEbenen
            {
                CEbene flaeche, grenze1, grenze2;
            };
            // The plane of the chosen side and the two planes bounding that side across the
            // member. Any value without a case of its own is treated as the top side.
            const auto ebenen = [&]() -> SEbenen
            {
                switch (m_Seite.m_Value)
                {
                case kMinusY:
                    return {{minimum, y}, {minimum, z}, {maximum, z}};
                case kPlusY:
                    return {{maximum, -1.0 * y}, {minimum, z}, {maximum, z}};
                case kUnten:
                    return {{minimum, -1.0 * z}, {minimum, y}, {maximum, y}};
                default:
                    return {{maximum, z}, {minimum, y}, {maximum, y}};
                }
            }();
            // Each end is where the side, the cross plane and one boundary meet. For a section 0.1
            // wide in y and 0.2 high in z, starting at 0, the top edge at x = 0.5 runs from (0.5,
            // 0, 0.2) to (0.5, 0.1, 0.2). The old edge is replaced only when both ends exist.
            CPunkt anfang, ende;
            if (SchnittpunktDreiEbenen(anfang, ebenen.flaeche, quer, ebenen.grenze1) &&
                SchnittpunktDreiEbenen(ende, ebenen.flaeche, quer, ebenen.grenze2))
                m_pBezugskante = new CObjKante(anfang, ende);
        });
    return FALSE;
}

BOOL CHolzbeschriftung::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    CBearbeitetesHolz* pHolz = GetErstesHolz();
    if (!m_pBezugskante || !pHolz || !pArray)
        return 1;
    pArray->Add(new CGOKante(pHolz, m_pBezugskante, FALSE, CGraphObjDaten::GO_SICHTBAR));
    CPunkt x;
    pHolz->GetRichtungX(x);
    // The text sits at the middle of the edge and takes the member's x direction, at right angles
    // to the edge.
    const CPunkt mitte =
        0.5 * (CPunkt(*m_pBezugskante->GetAnfangsPunkt()) + CPunkt(*m_pBezugskante->GetEndPunkt()));
    pArray->Add(new CGOText(pBereich, m_Text.GetString(), 0, pHolz, mitte, x, kTextArt,
                            static_cast<DWORD>(Ausrichtungscode(m_Kopf.m_Value, m_Ausrichtung.m_Value))));
    return 1;
}

void CHolzbeschriftung::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CHolzbeschriftung::RegisterWerte()
{
    // The head is not registered, so it stays the one given at construction or read from the
    // record.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_BESCHRIFTUNG_TEXT, &m_Text},
        {IDS_BESCHRIFTUNG_SEITE, &m_Seite},
        {IDS_BESCHRIFTUNG_MARKERWERT2, &m_Markerwert2},
        {IDS_BESCHRIFTUNG_MARKERWERT1, &m_Markerwert1},
        {IDS_BESCHRIFTUNG_AUSRICHTUNG, &m_Ausrichtung},
        {IDS_BESCHRIFTUNG_ABSTAND, &m_Abstand},
        {IDS_BESCHRIFTUNG_MARKERSCHALTER, &m_Markerschalter},
        {IDS_BESCHRIFTUNG_MARKERLAENGE, &m_Markerlaenge},
        {IDS_BESCHRIFTUNG_MARKERWERT3, &m_Markerwert3},
    };
    AddWerte(werte);
}

void CHolzbeschriftung::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the inscription stays as it is and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            ZeigeEingabeDialog(IDS_BESCHRIFTUNG_DIALOG, {IDS_BESCHRIFTUNG_SEITE, IDS_BESCHRIFTUNG_TEXT, IDS_BESCHRIFTUNG_MARKERSCHALTER, IDS_BESCHRIFTUNG_MARKERLAENGE, IDS_BESCHRIFTUNG_MARKERWERT1, IDS_BESCHRIFTUNG_AUSRICHTUNG, IDS_BESCHRIFTUNG_ABSTAND, IDS_BESCHRIFTUNG_MARKERWERT2, IDS_BESCHRIFTUNG_MARKERWERT3}, bModal, nCBID, uData);
        },
        "Fehler in CHolzbeschriftung::DoDialog");
}

bool CHolzbeschriftung::OnUpdateDataItemEx(UINT, int, int, int& nResult)
{
    // Dropped: a dialog handler called on every edited value; the dialog stays open.
    SwallowExceptions(
        [&]
        {
            // The edge has to be rebuilt here, since drawing uses the stored edge and not the
            // values it came from.
            ModifyKoerper(GetErstesHolz());
            MarkiereHoelzer(true);
        });
    nResult = 1;
    return true;
}

int CHolzbeschriftung::EndData(UINT, void*)
{
    // Dropped: a dialog handler; the dialog closes whatever its clean-up meets.
    SwallowExceptions([&] { MarkiereHoelzer(false); },
                      "Fehler in CHolzbeschriftung::EndData(UINT /*nCBID*/ , void* /*uData*/)");
    return 0;
}

BOOL CHolzbeschriftung::DOnRollBack(UINT, void*)
{
    // Read once at the start, so that both decisions below rest on the same answer even when the
    // clean-up between them fails.
    const BOOL bNeu = IsNewObject();
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&]
        {
            MarkiereHoelzer(false);
            CBearbeitetesHolz* pHolz = GetErstesHolz();
            // A new inscription is detached from its member; an existing one stays and has its
            // edge built again from its present values.
            if (bNeu && pHolz)
                EntferneHolz(pHolz);
            else
                ModifyKoerper(pHolz);
            VermerkeAenderung(SAenderungsVermerk::kHoelzer);
        },
        "Fehler in CHolzbeschriftung::DOnRollBack");
    // Stands outside the guarded block, so a new inscription leaves the store even after a failed
    // clean-up, and comes last, when the members are no longer needed.
    if (bNeu)
        RemoveFromDataBase();
    return FALSE;
}

BOOL CHolzbeschriftung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_HOLZTEXT) + "  " + m_Text.GetString();
    return TRUE;
}
