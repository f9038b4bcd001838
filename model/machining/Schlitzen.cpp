/*
 * Cuts a rectangular slot into a member's head, and runs the dialog that makes such slots. One
 * class plays two parts: an object built from picked heads only carries the dialog and its values,
 * and on OK it makes a separate slot object for each head that still has a member. Such a slot
 * takes its shape in ModifyKoerper, which also builds the body used for picking it. The log
 * variant places its reference point from the opening's macro before using the same cut, and
 * deletes itself when the macro no longer asks for it. Records of several forms are read, so the
 * order of the archive calls is fixed.
 */
#include "model/machining/Schlitzen.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CSchlitzen, CKamm, VERSIONABLE_SCHEMA | CSchlitzen::kVersion)
IMPLEMENT_SERIAL(CSchlitzen_Blockbohle, CSchlitzen, VERSIONABLE_SCHEMA | CSchlitzen_Blockbohle::kVersion)

namespace
{
constexpr int kAnfang = 5;
constexpr int kEnde = 6;
} // namespace

// ---- construction

CSchlitzen::CSchlitzen(std::vector<Kopf> koepfe) : m_Koepfe(std::move(koepfe))
{
    // Held by the store while its dialog is open; the sheet takes it out once the dialog closed.
    AddToDataBase(FALSE);
    // Opened non-modal: the constructor returns while the dialog is still up, so the picked heads
    // wait in m_Koepfe until EndData or DOnRollBack clears them.
    DoDialog(FALSE, 0, nullptr);
}

CSchlitzen::CSchlitzen(CBearbeitetesHolz& holz, int nKopf, BOOL bInDatenbank) : m_Kopf(nKopf)
{
    // The search runs before AddHolz, so it looks for an older slot only. It stops right after the
    // deletion, because the list being walked may have changed.
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (const auto* pAlt = KindCast<const CSchlitzen>(static_cast<CBaseBearbeitung*>(pBearbeitung));
            pAlt && pAlt->GetErstesHolz() == &holz && pAlt->GetHolzKopf() == nKopf)
        {
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung, TRUE);
            break;
        }
    AddHolz(holz);
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

void CSchlitzen::SetSeite(int nSeite)
{
    // The remainder of a negative number is negative in C++, hence the added 4: −1 gives 3, 5
    // gives 1, and −4 gives 0.
    SetzeGesetzt(m_Seite, ((nSeite % 4) + 4) % 4);
}

// ---- values and dialog

void CSchlitzen::CreateValueMap()
{
    CKamm::CreateValueMap();
    RegisterWerte();
}

void CSchlitzen::RegisterWerte()
{
    // Ties each text id to the address of its member, so that the ids DoDialog puts on the page
    // and those PruefeWerte returns mean the same values.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_SCHLITZ_SEITE, &m_Seite},
        {IDS_SCHLITZ_LAENGE, &m_Laenge},
        {IDS_SCHLITZ_BREITE, &m_Breite},
        {IDS_SCHLITZ_TIEFE, &m_Tiefe},
        {IDS_BOHRUNG_DURCHMESSER, &m_BohrDurchmesser},
        {IDS_BOHRUNG_SENK_DURCHMESSER_OBEN, &m_BohrSenkDurchmesserOben},
        {IDS_BOHRUNG_SENK_DURCHMESSER_UNTEN, &m_BohrSenkDurchmesserUnten},
        {IDS_BOHRUNG_SENK_TIEFE_OBEN, &m_BohrSenkTiefeOben},
        {IDS_BOHRUNG_SENK_TIEFE_UNTEN, &m_BohrSenkTiefeUnten},
        {IDS_BOHRVERBINDUNG_REIHEN, &m_BohrReihen},
        {IDS_BOHRVERBINDUNG_SPALTEN, &m_BohrSpalten}};
    AddWerte(werte);
}

void CSchlitzen::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; nothing is made and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            CreateMapper(1, IDS_SCHLITZ);
            AddPage(0, IDS_SCHLITZ, IDD_STANDARD_PAGE);
            for (const UINT nWert : {IDS_SCHLITZ_SEITE, IDS_SCHLITZ_BREITE, IDS_SCHLITZ_TIEFE})
                AddEingabe(nWert, 0);
            UpdatePage(0);
            ShowDialog(bModal, nCBID, uData);
        },
        "Fehler in CSchlitzen::DoDialog(BOOL bModal , UINT nCBID, void *uData)");
}

// Width is tested before depth and the first failure is returned; a default result means that both
// can be used.
SUngueltigerWert CSchlitzen::PruefeWerte() const
{
    using SEingabe = std::pair<UINT, const Double*>;
    for (const auto& [nWert, pWert] :
         {SEingabe{IDS_SCHLITZ_BREITE, &m_Breite}, SEingabe{IDS_SCHLITZ_TIEFE, &m_Tiefe}})
    {
        if (pWert->m_Status == CBasisWert::kUnset)
            return {nWert, IDS_WERT_FEHLT};
        // Written as a negated comparison so that NaN is refused along with zero, negative values
        // and values up to the tolerance.
        if (!(pWert->m_Value > GeoEps()))
            return {nWert, IDS_WERT_NICHT_POSITIV};
    }
    return {};
}

void CSchlitzen::ErzeugeSchlitz(CBearbeitetesHolz& holz, int nKopf) const
{
    // The project store holds the slot from here on.
    const CRefPointer<CSchlitzen> pSchlitz(new CSchlitzen(holz, nKopf, TRUE));
    // From here the dialog's values are copied over. They must all be in place before
    // Aktualisieren at the end recomputes the member with them.
    pSchlitz->SetUserBearbeitung(1);
    pSchlitz->m_Laenge = m_Laenge;
    pSchlitz->m_Breite = m_Breite;
    pSchlitz->m_Tiefe = m_Tiefe;
    pSchlitz->SetSeite(m_Seite.m_Value);
    // Both counts must be above zero: 2 rows with 0 columns make no drilling.
    if (m_BohrReihen.m_Value > 0 && m_BohrSpalten.m_Value > 0)
    {
        const CRefPointer<CBohrungsVerbindung> pBohrung(new CBohrungsVerbindung(holz, 2, true));
        pBohrung->SetUserBearbeitung(1);
        pBohrung->m_Durchmesser = m_BohrDurchmesser;
        pBohrung->m_Tiefe = m_BohrTiefe;
        pBohrung->m_SenkDurchmesserOben = m_BohrSenkDurchmesserOben;
        pBohrung->m_SenkDurchmesserUnten = m_BohrSenkDurchmesserUnten;
        pBohrung->m_SenkTiefeOben = m_BohrSenkTiefeOben;
        pBohrung->m_SenkTiefeUnten = m_BohrSenkTiefeUnten;
        pBohrung->m_Reihen = m_BohrReihen;
        pBohrung->m_Spalten = m_BohrSpalten;
        pBohrung->SetFlaechenArt(nKopf);
        CPunkt minimum, maximum;
        holz.HuellKoerper(minimum, maximum);
        // The same corner of the bounding box that ModifyKoerper takes as the head corner: the
        // minimum at the start, the maximum at the end.
        pBohrung->m_pReferenzpunkt = new CObjPunkt(nKopf == kAnfang ? minimum : maximum);
        // The drilling's start value is the slot's depth: a slot 0.10 deep gives 0.10 here.
        SetzeGesetzt(pBohrung->m_Anfang, m_Tiefe.m_Value);
        const bool bGedreht = m_Seite.m_Value != 0;
        SetzeGesetzt(pBohrung->m_Richtung, bGedreht ? 1 : 0);
        SetzeGesetzt(pBohrung->m_Seitenabstand,
                     bGedreht ? holz.GetQuerschnittsHoehe() : holz.GetQuerschnittsBreite());
    }
    // Comes last, once for slot and drilling together.
    holz.Aktualisieren(1);
}

int CSchlitzen::EndData(UINT, void*)
{
    // Leaves before anything is made or cleared, so the picked heads are still there for the next
    // OK.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    // Dropped: a dialog handler; the heads slotted so far keep their slots, the dialog closes.
    SwallowExceptions(
        [&]
        {
            // A member picked at both heads comes up twice and gets two slots, since the
            // constructor replaces only a slot with the same head kind.
            for (const auto& [pHolz, nKopf] : m_Koepfe)
                if (pHolz)
                    ErzeugeSchlitz(*pHolz, nKopf);
            SchliesseDialogAb(ID_HE_SCHLITZ);
        },
        "Fehler in CSchlitzen::EndData(UINT /*nCBID*/ , void* /*uData*/)");
    // Stands outside the guarded block, so the heads are let go even when making a slot threw.
    m_Koepfe.clear();
    return 0;
}

BOOL CSchlitzen::DOnRollBack(UINT, void*)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions([this] { SchliesseDialogAb(0); }, "Fehler in CSchlitzen::DOnRollBack");
    m_Koepfe.clear();
    return FALSE;
}

void CSchlitzen::SchliesseDialogAb(UINT nNeustart)
{
    // The dialog object has no member: the sheet takes it out of the store once its dialog has
    // closed, which still reads it as it closes.
    CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
    umgebung.SchliesseBearbeitungAb({ID_HE_SCHLITZ}, ID_HOLZEDIT_VERWAISTE_LOESCHEN);
    // OK passes the slot command and so asks for the restart after the clean-up; cancel passes 0
    // and asks for the clean-up alone.
    if (nNeustart)
        umgebung.SchliesseBearbeitungAb({}, nNeustart);
}

// ---- texts and the picked body

BOOL CSchlitzen::GetText(CString& text, const CBearbeitetesHolz*) const
{
    // Any head value other than 5 reads as the end, the same split ModifyKoerper makes.
    text = LoadLanguageString(IDS_SCHLITZ) + " " +
           LoadLanguageString(m_Kopf.m_Value == kAnfang ? IDS_HOLZ_ANFANG : IDS_HOLZ_ENDE);
    return TRUE;
}

CHolzMultiPlane* CSchlitzen::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    // Null until an application or a read record has supplied a body. The slot keeps the
    // ownership, and the next application may replace the body, so callers should not hold the
    // pointer.
    return m_pSchlitzKoerper;
}

// ---- the cut

BOOL CSchlitzen::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper())
        return FALSE;
    BOOL bGeschnitten = FALSE;
    // Dropped: the member keeps the body it had; the next application tries again.
    SwallowExceptions(
        [&]
        {
            CPunkt x, y, z;
            pHolz->GetRichtungen(x, y, z);
            CPunkt p0, p1;
            pHolz->HuellKoerper(p0, p1);
            const bool bAnfang = m_Kopf.m_Value == kAnfang;
            const CPunkt c = bAnfang ? p0 : p1;
            const CPunkt xh = bAnfang ? x : -x;
            // Exchanging the axes here turns both the cutting planes and the bounding planes of
            // the prism. Only the parity counts: sides 0 and 2 cut alike, as do 1 and 3.
            if (m_Seite.m_Value % 2 != 0)
                std::swap(y, z);
            const double w = m_Breite.m_Value;
            const CPunkt d = m_Tiefe.m_Value * xh;
            // Only the position of this point along Z matters: it is used solely in the two planes
            // whose normals are ±Z, while the depth is measured from the head corner.
            const CPunkt r = m_pBezugsPunkt ? CPunkt(*m_pBezugsPunkt) : 0.5 * (p0 + p1);
            if (IsZero(w) || IsZero(m_Tiefe.m_Value))
                return;
            // For the start head at X = 0, width 0.06, depth 0.10 and R at Z = 0.10, the part
            // removed is Z from 0.07 to 0.13 and X below 0.10. The prism's edges below use entries
            // 0 and 2 as the slot's sides, so the order must stay.
            const std::vector<CEbene> ebenen{CEbene(r + (w / 2.0) * z, -z), CEbene(c + d, -xh),
                                             CEbene(r - (w / 2.0) * z, z)};

            // The prism of the slot for picking it: its mouth on the head plane between the two
            // bounding planes across Y, extruded by the depth.
            const CEbene kopf(c, xh);
            const CEbene seiten[] = {CEbene(p0, y), CEbene(p1, y)};
            CPunkt ecken[4];
            // The pairs go round the mouth, changing one plane at a time; another order would give
            // a crossed outline.
            const std::pair<const CEbene*, const CEbene*> kanten[] = {{&ebenen[0], &seiten[0]},
                                                                      {&ebenen[0], &seiten[1]},
                                                                      {&ebenen[2], &seiten[1]},
                                                                      {&ebenen[2], &seiten[0]}};
            bool bPrisma = true;
            // One corner without an intersection rules out the prism, but the cut further down is
            // still made.
            for (int i = 0; i < 4; ++i)
                bPrisma =
                    bPrisma && SchnittpunktDreiEbenen(ecken[i], *kanten[i].first, kopf, *kanten[i].second);
            if (bPrisma)
            {
                // Exchanging corners 1 and 3 turns the run 0, 1, 2, 3 into 0, 3, 2, 1: the same
                // rectangle the other way round.
                const CPunkt* zeiger[4] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
                CPunkt normale;
                double dInhalt = 0.0;
                // The mouth runs against the depth, so that the prism along it faces outwards.
                if (GetNormaleUndInhalt(zeiger, 4, normale, dInhalt) && normale.Skalarprodukt(d) > 0.0)
                    std::swap(ecken[1], ecken[3]);
                m_pSchlitzKoerper = new CHolzMultiPlane;
                if (!m_pSchlitzKoerper->Extrudiere(ecken, 4, d, 0))
                    m_pSchlitzKoerper = nullptr;
            }

            CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, kSchlitzFlaeche);
            bGeschnitten = MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, 0.025);
        },
        "Fehler in CSchlitzen::ModifyKoerper ");
    return bGeschnitten;
}

// ---- the record

void CSchlitzen::Serialize(CArchive& ar)
{
    CKamm::Serialize(ar);
    // The version word is handled while the argument is evaluated, so it stands in the archive
    // ahead of the slot's fields.
    SerializeSchlitz(ar, SerializeVersion(ar, kVersion, 1));
}

// Storing ignores wVersion and writes the current form. The drilling values are not part of the
// record.
void CSchlitzen::SerializeSchlitz(CArchive& ar, WORD wVersion)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(static_cast<CObjPunkt*>(m_pBezugsPunkt));
        ar.WriteObject(static_cast<CHolzMultiPlane*>(m_pSchlitzKoerper));
    }
    else
    {
        // A version 1 record has no entry for the point; reading one anyway would consume the slot
        // body's entry. With a null point ModifyKoerper uses the centre of the bounding box.
        m_pBezugsPunkt = wVersion >= 2 ? ReadObjectOf<CObjPunkt>(ar) : nullptr;
        m_pSchlitzKoerper = ReadObjectOf<CHolzMultiPlane>(ar);
    }
    SerializeItems(ar, m_Kopf, m_Seite, m_Laenge, m_Breite, m_Tiefe);
}

// ---- the log's slot at an opening

CSchlitzen_Blockbohle::CSchlitzen_Blockbohle(CBearbeitetesHolz& bohle, CAuswechslung& oeffnung, int nKopf,
                                             BOOL bInDatenbank)
    : CSchlitzen(bohle, nKopf, FALSE), m_pOeffnung(&oeffnung)
{
    // The base constructor was given FALSE, so the slot enters the store only here, once and with
    // its opening already set.
    if (bInDatenbank)
        AddToDataBase(FALSE);
    // Without a macro, width and depth stay unset, and the next ModifyKoerper deletes the slot.
    if (const CAuswechslungsMakro* pMakro = oeffnung.GetMakro())
    {
        SetBreite(pMakro->m_NutBreite.m_Value);
        SetTiefe(pMakro->m_NutTiefe.m_Value);
    }
    SetSeite(0);
    SetUserBearbeitung(0);
}

BOOL CSchlitzen_Blockbohle::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    const CAuswechslungsMakro* pMakro = m_pOeffnung ? m_pOeffnung->GetMakro() : nullptr;
    // The sides are crossed with the head numbers: with only the first side switched on, the slot
    // at head 6 stays and the one at head 5 goes.
    const bool bGefragt = pMakro && ((pMakro->m_ErsteSeite.m_Value != 0 && GetHolzKopf() == kEnde) ||
                                     (pMakro->m_ZweiteSeite.m_Value != 0 && GetHolzKopf() == kAnfang));
    if (!bGefragt || !pHolz)
    {
        // Nothing of the object is touched after this call, as the deletion may release its last
        // reference.
        CLoeschDienste::Get().LoescheBearbeitung(this);
        return FALSE;
    }
    CPunkt x, y, z;
    pHolz->GetRichtungen(x, y, z);
    CPunkt p0, p1;
    pHolz->HuellKoerper(p0, p1);
    // With a groove width of 0.06 and an offset of 0.02 the centre lies 0.05 below the top, so a
    // slot of that width runs from 0.02 to 0.08: the offset is the distance from the top to the
    // slot's upper edge.
    SetBezugsPunkt(p1 - (pMakro->m_NutBreite.m_Value / 2.0 + pMakro->m_NutVersatz.m_Value) * z);
    return CSchlitzen::ModifyKoerper(pHolz);
}

void CSchlitzen_Blockbohle::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        CSchlitzen::Serialize(ar);
        SerializeVersion(ar, kVersion, kVersion);
        return;
    }
    // Reading cannot go through CSchlitzen::Serialize as storing does: the word after the comb's
    // part must first show which form of record follows.
    CKamm::Serialize(ar);
    WORD wVersion = 0;
    ar >> wVersion;
    // A head number can be told from a version only while slot versions stay below 5; raising
    // CSchlitzen::kVersion to 5 would make new records look like old ones.
    if (wVersion == kAnfang || wVersion == kEnde)
    {
        // The older record: the head as a 32-bit number, whose low word was read, then the mode and
        // the opening. The slot keeps the head; without its opening it makes way for the
        // computation's new one.
        WORD wHoch = 0;
        int32_t nModus = 0;
        ar >> wHoch >> nModus;
        // The upper half of a 32-bit 5 or 6 is zero; anything else means that the word was no head
        // number.
        if (wHoch != 0)
            AfxThrowArchiveException(CArchiveException::badSchema);
        // The opening is read and dropped, so that the archive stands at the end of this record.
        ReadObjectOf<CAuswechslung>(ar);
        SetzeGesetzt(m_Kopf, static_cast<int>(wVersion));
        return;
    }
    // Refuses 0, 3, 4 and everything above 6. The class name is needed, as plain kVersion here is
    // the log slot's own 1.
    if (wVersion < 1 || wVersion > CSchlitzen::kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    SerializeSchlitz(ar, wVersion);
    // Storing writes the log slot's own version word after the slot's fields, so it is read last.
    SerializeVersion(ar, kVersion, kVersion);
}
