/*
 * Cuts a groove into one or more members, either set by the user in a dialog or kept by an opening
 * macro. The values are first given relative to a picked reference point; Anwenden has
 * RechneBezugUm turn them into distances from a corner of the member's face, then cuts a limited
 * stretch with the body from Prisma or the full length with three planes. Since that conversion
 * overwrites the values and drops the point, Vorschau puts them back after each preview and
 * EndData lets them stand. The functions at the end find, update and remove the grooves of an
 * opening by member, macro and side.
 */
#include "model/machining/NutenFalzen.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CNuten_Falzen, CBaseBearbeitung, VERSIONABLE_SCHEMA | CNuten_Falzen::kVersion)
IMPLEMENT_SERIAL(CNuten_Falzen_Auswechslung, CNuten_Falzen,
                 VERSIONABLE_SCHEMA | CNuten_Falzen_Auswechslung::kVersion)

namespace
{
// The member's bounding box in its frame: the least corner and the edges along X, Y and Z.
// The member's bounding box in its frame: the least corner, the edges along X, Y and Z and the
// frame's unit axes.
struct SHuelle
{
    CPunkt p0, a, b, c, x, y, z;
};

// Splits the diagonal of the box into its parts along the member's axes, so p0 + a + b + c is the
// greatest corner again. The frame and prism calculations below start from these vectors, which
// hold for a member in any direction.
SHuelle Huelle(const CBearbeitetesHolz& holz)
{
    SHuelle h;
    CPunkt pMax;
    holz.GetRichtungen(h.x, h.y, h.z);
    holz.HuellKoerper(h.p0, pMax);
    const CPunkt d = pMax - h.p0;
    h.a = d.Skalarprodukt(h.x) * h.x;
    h.b = d.Skalarprodukt(h.y) * h.y;
    h.c = d.Skalarprodukt(h.z) * h.z;
    return h;
}

void SerialisierePunkt(CArchive& ar, CRefPointer<CObjPunkt>& pPunkt)
{
    // A null point is written as well, as a null reference, so the fields after it keep their
    // place in the record.
    if (ar.IsStoring())
        ar.WriteObject(static_cast<CObjPunkt*>(pPunkt));
    else
        pPunkt = ReadObjectOf<CObjPunkt>(ar);
}

// Gives the first match in the order of the iteration, or null. The result is a plain pointer; the
// callers put it into a CRefPointer before they work with it.
template <class Test> CNuten_Falzen_Auswechslung* ErsteOeffnungsNut(Test&& test)
{
    CTypIter<CNuten_Falzen_Auswechslung> iter(TRUE);
    for (CNuten_Falzen_Auswechslung* pNut = iter.GetNext(); pNut; pNut = iter.GetNext())
        if (test(*pNut))
            return pNut;
    return nullptr;
}
} // namespace

// ---- construction

CNuten_Falzen::CNuten_Falzen(const std::vector<CRefPointer<CBearbeitetesHolz>>& hoelzer,
                             const CHolzFlaeche& flaeche, const CPunkt& bezug, BOOL bInDatenbank)
{
    // Callers that pass FALSE get a groove outside the store, as the opening groove's constructor
    // does.
    if (bInDatenbank)
        AddToDataBase(FALSE);
    SetUserBearbeitung(1);
    SetFlaechenArt(flaeche.GetFlaechenArt());
    m_pBezugsPunkt = new CObjPunkt(bezug);
    for (const CRefPointer<CBearbeitetesHolz>& pHolz : hoelzer)
        AddHolz(pHolz);
    // Comes last because the dialog previews the groove at once and needs the reference point and
    // the members for it.
    DoDialog(FALSE, 0, nullptr);
}

CNuten_Falzen::CNuten_Falzen(CBearbeitetesHolz& holz, const CPunkt& bezug, int nAutomatisch, int nSeite,
                             BOOL bInDatenbank)
{
    if (bInDatenbank)
        AddToDataBase(FALSE);
    // 0 means a groove made by the user, which opens the dialog. Other values make an automatic
    // one, which gets user flag 0 and no dialog and waits for its values from the caller.
    SetzeGesetzt(m_Automatisch, nAutomatisch);
    SetFlaechenArt(nSeite);
    SetUserBearbeitung(nAutomatisch == 0 ? 1 : 0);
    m_pBezugsPunkt = new CObjPunkt(bezug);
    AddHolz(&holz);
    if (nAutomatisch == 0)
        DoDialog(FALSE, 0, nullptr);
}

CNuten_Falzen_Auswechslung::CNuten_Falzen_Auswechslung(CBearbeitetesHolz& holz, const CPunkt& bezug,
                                                       int nSeite, BOOL bInDatenbank)
    : CNuten_Falzen(holz, bezug, 1, nSeite, FALSE)
{
    // The base constructor is told FALSE so that the entry is made once, here. While the base
    // constructor runs, the object is still a plain CNuten_Falzen and virtual calls would not
    // reach this class.
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

void CNuten_Falzen::SetEndpunkte(const CPunkt& anfang, const CPunkt& ende)
{
    m_pAnfangsPunkt = new CObjPunkt(anfang);
    m_pEndPunkt = new CObjPunkt(ende);
}

// ---- values and texts

void CNuten_Falzen::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CNuten_Falzen::RegisterWerte()
{
    // The ids tie the values to the input fields, so those used in DoDialog have to be the same.
    // The reserve is registered here but gets no field there.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_NUT_RESERVE, &m_Reserve},   {IDS_BOHRUNG_SEITENABSTAND, &m_Versatz},
        {IDS_NUT_BREITE, &m_Breite},     {IDS_NUT_TIEFE, &m_Tiefe},
        {IDS_BOHRUNG_ANFANG, &m_Anfang}, {IDS_HOBEL_LAENGE, &m_Laenge}};
    AddWerte(werte);
}

BOOL CNuten_Falzen::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_NUT);
    return TRUE;
}

// ---- the frames

CNuten_Falzen::SFlaechenRahmen CNuten_Falzen::FlaechenRahmen(const CBearbeitetesHolz& holz, int nSeite)
{
    // o is a corner of the face at the member's start, u runs across the face and v points out of
    // the member. The faces join up round the member: side 1 runs over the top along y, side 4
    // down, side 3 back below and side 2 up to the corner where side 1 begins. Offsets on side 4
    // therefore count from the top and on side 2 from the bottom.
    const SHuelle h = Huelle(holz);
    const CPunkt &y = h.y, &z = h.z;
    switch (nSeite)
    {
    case 1:
        return {h.p0 + h.c, y, z};
    case 2:
        return {h.p0, z, -y};
    case 3:
        return {h.p0 + h.b, -y, -z};
    case 4:
        return {h.p0 + h.b + h.c, -z, y};
    default:
        return {};
    }
}

bool CNuten_Falzen::IstGueltig() const
{
    // One product covers both cases: a groove without width or without depth removes nothing.
    if (IsZero(m_Breite.m_Value * m_Tiefe.m_Value))
        return false;
    // An unset length is valid and stands for a groove without a length of its own; a given one
    // must exceed the minimum.
    return m_Laenge.m_Status == CBasisWert::kUnset || m_Laenge.m_Value > kMindestLaenge;
}

void CNuten_Falzen::RechneBezugUm(const CBearbeitetesHolz& holz, const SFlaechenRahmen& rahmen)
{
    // No point means the values already count from the face corner, so a later rebuild leaves them
    // alone.
    if (!m_pBezugsPunkt)
        return;
    const CPunkt p = *m_pBezugsPunkt;
    const SHuelle h = Huelle(holz);
    const CPunkt m = h.p0 + 0.5 * (h.b + h.c);
    // d1 and d2 are the places of the picked point and of the face corner along u, seen from the
    // middle of the section, so t is the distance of the point from the corner.
    const double d1 = rahmen.u.Skalarprodukt(p - m);
    const double d2 = rahmen.u.Skalarprodukt(rahmen.o - m);
    const double t = d1 - d2;
    // The offset is meant from the picked point towards the middle. On a face 0.20 wide with
    // offset 0.03 and width 0.04, a point at the corner (d1 = -0.10, t = 0) gives 0.03. A point at
    // the other edge (d1 = 0.10, t = 0.20) gives 0.20 - 0.03 - 0.04 = 0.13, so the groove runs
    // from 0.13 to 0.17. A point exactly in the middle counts with the far side.
    SetzeGesetzt(m_Versatz, d1 < 0.0 ? t + m_Versatz.m_Value : t - m_Versatz.m_Value - m_Breite.m_Value);
    // The start is turned the same way along the member, but only when start and length were both
    // entered, as the far side needs the length. On a 4 m member picked at its far end, start 0.5
    // and length 1 give 4 - 0.5 - 1 = 2.5.
    if (m_Laenge.m_Status == CBasisWert::kEntered && m_Anfang.m_Status == CBasisWert::kEntered)
    {
        const CPunkt mitte = h.p0 + 0.5 * h.a;
        const double e1 = h.x.Skalarprodukt(p - mitte);
        const double e2 = h.x.Skalarprodukt(rahmen.o - mitte);
        SetzeGesetzt(m_Anfang,
                     e1 < 0.0 ? e1 - e2 + m_Anfang.m_Value : e1 - e2 - m_Anfang.m_Value - m_Laenge.m_Value);
    }
    // Dropping the point makes the conversion happen once; a second pass would take the converted
    // distances for entered ones.
    m_pBezugsPunkt = nullptr;
}

CRefPointer<CMultiPlane> CNuten_Falzen::Prisma(const CBearbeitetesHolz& holz) const
{
    const SFlaechenRahmen r = FlaechenRahmen(holz, GetFlaechenArt());
    const double dVersatz = m_Versatz.m_Value, dBreite = m_Breite.m_Value, dTiefe = m_Tiefe.m_Value;
    const SHuelle h = Huelle(holz);
    CPunkt anfang = h.p0, ende = h.p0 + h.a;
    // Both points are needed to limit the stretch; otherwise the prism runs over the whole box.
    // Only their place along the member matters, since the end planes stand square to its axis.
    if (m_pAnfangsPunkt && m_pEndPunkt)
        anfang = *m_pAnfangsPunkt, ende = *m_pEndPunkt;
    const CEbene wand1(r.o + dVersatz * r.u, r.u);
    const CEbene wand2(r.o + (dVersatz + dBreite) * r.u, -r.u);
    const CEbene boden(r.o - dTiefe * r.v, r.v);
    const CEbene von(anfang, h.x), bis(ende, h.x);
    // The corners of the groove's bottom go round in order: first wall and second wall at the
    // start, then second and first at the end. A missing intersection means no body.
    CPunkt q[4];
    if (!SchnittpunktDreiEbenen(q[0], wand1, boden, von) ||
        !SchnittpunktDreiEbenen(q[1], wand2, boden, von) ||
        !SchnittpunktDreiEbenen(q[2], wand2, boden, bis) || !SchnittpunktDreiEbenen(q[3], wand1, boden, bis))
        return nullptr;
    const CPunkt* zeiger[4] = {&q[0], &q[1], &q[2], &q[3]};
    CPunkt normale;
    double dInhalt = 0.0;
    // A bottom without area, as from a width or a stretch of 0, gives no prism.
    if (!GetNormaleUndInhalt(zeiger, 4, normale, dInhalt) || IsZero(dInhalt))
        return nullptr;
    // The bottom faces into the member, so that the prism stands on it towards the face.
    if (normale.Skalarprodukt(r.v) > 0.0)
        std::swap(q[1], q[3]);
    CRefPointer<CMultiPlane> pPrisma(new CHolzMultiPlane);
    // Raises the bottom by the depth along the outward normal, so the top of the prism lies in the
    // face itself.
    if (!pPrisma->Extrudiere(q, 4, dTiefe * r.v, 0))
        return nullptr;
    return pPrisma;
}

CHolzMultiPlane* CNuten_Falzen::GetWahlkoerper(const CBearbeitetesHolz* pHolz) const
{
    const CBearbeitetesHolz* pZiel = pHolz ? pHolz : GetErstesHolz();
    // The groove keeps the body in this member, so the returned pointer holds until the next call
    // replaces it.
    m_pWahlKoerper = nullptr;
    // The reference returned by Prisma lives to the end of the statement, long enough for
    // m_pWahlKoerper to take its own hold.
    if (pZiel)
        m_pWahlKoerper = KindCast<CHolzMultiPlane>(static_cast<CMultiPlane*>(Prisma(*pZiel)));
    return m_pWahlKoerper;
}

// ---- applying it

BOOL CNuten_Falzen::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // Stays FALSE when the cut throws, so a failed groove is reported like one with invalid
    // values.
    BOOL bGueltig = FALSE;
    // Dropped: the body keeps what the failed step left; the groove stays in the member's list.
    SwallowExceptions([&] { bGueltig = Anwenden(pHolz); }, "Fehler in CNuten_Falzen::ModifyKoerper");
    return bGueltig;
}

BOOL CNuten_Falzen::Anwenden(CBearbeitetesHolz* pHolz)
{
    if (!IstGueltig())
        return FALSE;
    // The answer tells whether the values make a groove, not whether something was cut, so a
    // member without a body still gives TRUE.
    if (!pHolz || !pHolz->GetKoerper())
        return TRUE;
    CPunkt x;
    pHolz->GetRichtungX(x);
    const SFlaechenRahmen r = FlaechenRahmen(*pHolz, GetFlaechenArt());
    // Must come before the offset and the start are used below, which both count from the face
    // corner from here on.
    RechneBezugUm(*pHolz, r);
    // The middle of the groove's width on the face, at the member's start.
    m_pNutMitte = new CObjPunkt(r.o + (m_Versatz.m_Value + m_Breite.m_Value / 2.0) * r.u);
    if (m_Laenge.m_Status != CBasisWert::kUnset && m_Anfang.m_Status != CBasisWert::kUnset)
    {
        // A start of 0.5 and a length of 1.0 set the end points 0.5 m and 1.5 m from the member's
        // start.
        const CPunkt anfang = r.o + m_Anfang.m_Value * x;
        SetEndpunkte(anfang, anfang + m_Laenge.m_Value * x);
    }
    if (m_pAnfangsPunkt || m_pEndPunkt)
    {
        m_pNutKoerper = Prisma(*pHolz);
        // The prism is kept only for the cut and released right after it. When none could be made
        // the body stays uncut and the answer is still TRUE.
        if (m_pNutKoerper)
            SchneideMitKoerper(pHolz, m_pNutKoerper, kNutFlaeche);
        m_pNutKoerper = nullptr;
        return TRUE;
    }
    const double dVersatz = m_Versatz.m_Value, dBreite = m_Breite.m_Value;
    // Without end points the groove runs the full length, so two walls and a bottom are enough and
    // no end planes are given. Their normals point into the groove: the walls face each other and
    // the bottom faces out of the member.
    CRefObjectArray<CFlaeche> flaechen =
        FlaechenAufEbenen({CEbene(r.o + dVersatz * r.u, r.u), CEbene(r.o - m_Tiefe.m_Value * r.v, r.v),
                           CEbene(r.o + (dVersatz + dBreite) * r.u, -r.u)},
                          kNutFlaeche);
    MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, 10.0);
    return TRUE;
}

BOOL CNuten_Falzen_Auswechslung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // An opening groove exists only for its macro. One without a macro removes itself when its
    // member is next built and answers FALSE.
    if (m_pMakro)
        return CNuten_Falzen::ModifyKoerper(pHolz);
    // Held while the removal takes it out of its member's list.
    const CRefPointer<CNuten_Falzen_Auswechslung> halter(this);
    CLoeschDienste::Get().LoescheBearbeitung(this, TRUE);
    return FALSE;
}

// ---- the dialog

void CNuten_Falzen::Vorschau()
{
    CBearbeitetesHolz* pHolz = GetErstesHolz();
    if (!pHolz)
        return;
    // Building the member converts offset and start and drops the reference point. These copies
    // keep the entered state with its status, so the next preview starts from what the user typed
    // and not from converted distances. Only the first member is previewed.
    const CRefPointer<CObjPunkt> pBezug = m_pBezugsPunkt;
    const Double anfang = m_Anfang, versatz = m_Versatz;
    pHolz->Aktualisieren(1);
    m_pBezugsPunkt = pBezug;
    m_Anfang = anfang;
    m_Versatz = versatz;
}

void CNuten_Falzen::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the groove keeps its values and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            CreateMapper(1, IDS_NUT_TITEL);
            AddPage(0, IDS_NUT_TITEL, IDD_STANDARD_PAGE);
            const std::pair<UINT, UINT> eingaben[] = {{IDS_BOHRUNG_SEITENABSTAND, IDS_NUT_VERSATZ_TEXT},
                                                      {IDS_NUT_BREITE, IDS_NUT_BREITE},
                                                      {IDS_NUT_TIEFE, IDS_NUT_TIEFE},
                                                      {IDS_BOHRUNG_ANFANG, IDS_NUT_ANFANG_TEXT},
                                                      {IDS_HOBEL_LAENGE, IDS_NUT_LAENGE_TEXT}};
            // The same id names the value and its input field; the second one is the label.
            for (const auto& [nWert, nText] : eingaben)
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nText);
            }
            UpdatePage(0);
            // Builds the member before the dialog opens, so that the groove is already visible
            // with its present values.
            Vorschau();
            ShowDialog(bModal, nCBID, uData);
        },
        "Fehler in CNuten_Falzen::DoDialog");
}

bool CNuten_Falzen::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    nResult = 0;
    // Dropped: a dialog handler; the entry stays and the preview waits for the next one.
    SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (nValueId == IDS_NUT_RESERVE && m_Versatz.m_Status != CBasisWert::kEntered && pHolz)
            {
                const SHuelle h = Huelle(*pHolz);
                const bool bQuer = GetFlaechenArt() == 1 || GetFlaechenArt() == 3;
                SetzeGesetzt(m_Versatz, (bQuer ? h.c : h.b).Betrag() / 2.0);
            }
            // Runs after the values are settled, and the sheet is rebuilt after the member so that
            // it shows the new body.
            Vorschau();
            CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
        },
        "Fehler in CNuten_Falzen::OnUpdateDataItemEx");
    return true;
}

int CNuten_Falzen::EndData(UINT, void*)
{
    // Dropped: a dialog handler; the members grooved so far keep their grooves, the dialog closes.
    SwallowExceptions(
        [&]
        {
            // Nothing is put back this time. Building the first member converts the values for
            // good, and the members after it take them as distances from their own face corners.
            for (CBearbeitetesHolz* pHolz : GetHoelzer())
                pHolz->Aktualisieren(1);
            CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
            umgebung.HolzeditHolzVergessen();
            umgebung.SchliesseBearbeitungAb({IDS_HE_NUT_WAHL, IDS_HE_NUT_FLAECHE, IDS_HE_NUT_PUNKT},
                                            ID_HE_NUT);
        },
        "Fehler in CNuten_Falzen::EndData");
    return 0;
}

BOOL CNuten_Falzen::DOnRollBack(UINT, void*)
{
    // Held while it leaves its members and the store.
    const CRefPointer<CNuten_Falzen> halter(this);
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&]
        {
            // The list is taken before the groove lets go of its members, because they must be
            // rebuilt afterwards, without it.
            const std::vector<CBearbeitetesHolz*> hoelzer = GetHoelzer();
            RemoveHolz();
            LeereHolzListe();
            for (CBearbeitetesHolz* pHolz : hoelzer)
                pHolz->Aktualisieren(1);
            CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
            umgebung.HolzeditHolzVergessen();
            umgebung.SchliesseBearbeitungAb({IDS_HE_NUT_WAHL, IDS_HE_NUT_FLAECHE, IDS_HE_NUT_PUNKT}, 0);
        },
        "Fehler in CNuten_Falzen::DOnRollBack");
    // A cancelled groove is no part of the project: it is not saved with it.
    RemoveFromDataBase();
    return FALSE;
}

// ---- the records

void CNuten_Falzen::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // Writing uses the present layout, with the end points and the body ahead of the older fields;
    // a version 1 record goes straight on to the values.
    if (ar.IsStoring() || wVersion >= 2)
    {
        SerialisierePunkt(ar, m_pAnfangsPunkt);
        SerialisierePunkt(ar, m_pEndPunkt);
        if (ar.IsStoring())
            ar.WriteObject(static_cast<CMultiPlane*>(m_pNutKoerper));
        else
            m_pNutKoerper = ReadObjectOf<CMultiPlane>(ar);
    }
    SerializeItems(ar, m_Automatisch, m_Reserve);
    // An earlier build wrote a record of its own under version 1, which reads as no valid state.
    if (!ar.IsStoring() && wVersion < 2)
        for (const Int* pWert : {&m_Automatisch, &m_Reserve})
            if (pWert->m_Status < CBasisWert::kUnset || pWert->m_Status > CBasisWert::kSet)
                AfxThrowArchiveException(CArchiveException::badSchema);
    SerialisierePunkt(ar, m_pNutMitte);
    // The length is not among the stored values. The stretch of a loaded groove comes from the end
    // points above, which Anwenden uses when start and length give no new ones.
    SerializeItems(ar, m_Anfang, m_Versatz, m_Breite, m_Tiefe);
    // The spare body, never set.
    if (ar.IsStoring())
        ar.WriteObject(static_cast<CHolzMultiPlane*>(nullptr));
    else
        ReadObjectOf<CHolzMultiPlane>(ar);
}

void CNuten_Falzen_Auswechslung::Serialize(CArchive& ar)
{
    CNuten_Falzen::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
    // The macro is stored as an object reference, so after loading the groove points to the same
    // macro object as other references to it in the archive.
    if (ar.IsStoring())
        ar.WriteObject(static_cast<CAuswechslungsMakro*>(m_pMakro));
    else
        m_pMakro = ReadObjectOf<CAuswechslungsMakro>(ar);
}

// ---- the opening grooves

CNuten_Falzen_Auswechslung* NutAnAuswechslung(CBearbeitetesHolz* pHolz, int nSeite,
                                              CAuswechslungsMakro* pMakro, Double zusatzTiefe)
{
    if (!pMakro || !pHolz)
        return nullptr;
    // An existing groove for the same member, macro and side is taken up again, so repeated calls
    // update it instead of adding another.
    CRefPointer<CNuten_Falzen_Auswechslung> pNut(ErsteOeffnungsNut(
        [&](const CNuten_Falzen_Auswechslung& nut) {
            return nut.GetErstesHolz() == pHolz && nut.GetMakro() == pMakro &&
                   nut.GetMaschinenSeite() == nSeite;
        }));
    CPunkt y, z, pMin, pMax;
    CPunkt x;
    pHolz->GetRichtungen(x, y, z);
    pHolz->HuellKoerper(pMin, pMax);
    // The point lies at the member's top, so on sides 2 and 4 the offset counts down from the top.
    // On side 2 of a member 0.24 high, offset 0.03 and width 0.02 become 0.24 - 0.03 - 0.02 =
    // 0.19, and the groove reaches from 0.19 to 0.21.
    CPunkt bezug = pMin + (pMax - pMin).Skalarprodukt(z) * z;
    if (nSeite == 2)
        bezug += (pMax - pMin).Skalarprodukt(y) * y;
    if (!pNut)
        pNut = new CNuten_Falzen_Auswechslung(*pHolz, bezug, nSeite, TRUE);
    // Point and offset are set anew on every call, for a found groove too, because the last build
    // dropped the one and converted the other.
    pNut->SetBezugsPunkt(bezug);
    pNut->SetVersatz(pMakro->m_NutVersatz);
    pNut->SetBreite(pMakro->m_NutBreite);
    Double tiefe;
    // A macro depth of 0.02 with an addition of 0.005 gives 0.025; the macro's own value stays as
    // it is.
    SetzeGesetzt(tiefe, pMakro->m_NutTiefe.m_Value + zusatzTiefe.m_Value);
    pNut->SetTiefe(tiefe);
    pNut->SetSeite(nSeite);
    // A new groove has no macro until here and would remove itself if its member were built
    // before. This function only sets values; the member shows them when it is next built.
    pNut->SetMakro(pMakro);
    return pNut;
}

void LoescheNutAnAuswechslung(CBearbeitetesHolz* pHolz, int nSeite, const CAuswechslungsMakro* pMakro)
{
    // Removing the first match is enough, since NutAnAuswechslung reuses the groove of a member,
    // macro and side. The reference holds it during the removal.
    const CRefPointer<CNuten_Falzen_Auswechslung> pNut(ErsteOeffnungsNut(
        [&](const CNuten_Falzen_Auswechslung& nut) {
            return nut.GetErstesHolz() == pHolz && nut.GetMakro() == pMakro &&
                   nut.GetMaschinenSeite() == nSeite;
        }));
    if (pNut)
        CLoeschDienste::Get().LoescheBearbeitung(pNut, TRUE);
}

void LoescheAlleNutenAnAuswechslung(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return;
    // The grooves are gathered first and removed afterwards, because a removal changes the
    // member's list while it is being walked. Macro and side play no part here.
    std::vector<CRefPointer<CNuten_Falzen_Auswechslung>> nuten;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (auto* pNut = KindCast<CNuten_Falzen_Auswechslung>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            nuten.emplace_back(pNut);
    for (const CRefPointer<CNuten_Falzen_Auswechslung>& pNut : nuten)
        CLoeschDienste::Get().LoescheBearbeitung(pNut, TRUE);
}
