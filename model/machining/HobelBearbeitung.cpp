/*
 * Planes the side faces of a member over a stretch from one head and collects the planed face
 * parts in a body of their own. The constructor for picked heads joins only the first head's
 * member and opens the dialog; the picks wait in m_Auswahl until EndData has copies made for the
 * further heads. ModifyKoerper does the geometry from head, length and side switches, so these
 * have to be set before the member is computed. The automatic form fills the same values from a
 * start and an end, chooses the head at each application and then runs the same geometry.
 */
#include "model/machining/HobelBearbeitung.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "model/machining/BearbeitetesHolz.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CHobel_Bearbeitung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CHobel_Bearbeitung::kVersion)
IMPLEMENT_SERIAL(CHobel_AutoBearbeitung, CHobel_Bearbeitung,
                 VERSIONABLE_SCHEMA | CHobel_AutoBearbeitung::kVersion)

namespace
{
// Lets a member initialiser start a switch through SetzeGesetzt in a single expression.
Int GesetzterSchalter(int nWert)
{
    Int schalter;
    SetzeGesetzt(schalter, nWert);
    return schalter;
}
} // namespace

// The other constructors delegate to this one, so these defaults hold until a dialog, a model
// planing or a stored record replaces them. The initialisers follow the declaration order 1, 3, 2,
// 4.
CHobel_Bearbeitung::CHobel_Bearbeitung()
    : m_Seite1(GesetzterSchalter(0)), m_Seite3(GesetzterSchalter(1)), m_Seite2(GesetzterSchalter(1)),
      m_Seite4(GesetzterSchalter(1))
{
}

CHobel_Bearbeitung::CHobel_Bearbeitung(const std::vector<Kopf>& koepfe, BOOL bSpeichern)
    : CHobel_Bearbeitung()
{
    // Without a usable first head the planing stays in its default form: no member, no store
    // entry, no dialog.
    if (koepfe.empty() || !koepfe.front().first)
        return;
    // Dropped: the planing keeps what was set before the failure; its members and dialog cope.
    SwallowExceptions(
        [&]
        {
            if (bSpeichern)
                AddToDataBase(FALSE);
            // The first head goes into the list as well, although this planing serves it itself;
            // EndData hands over the whole list.
            for (const auto& [pHolz, nKopf] : koepfe)
                m_Auswahl.emplace_back(pHolz, nKopf);
            SetUserBearbeitung(1);
            // ModifyKoerper measures from this head, so it is set before the member is added and
            // the dialog opens.
            SetzeGesetzt(m_KopfFlaeche, koepfe.front().second);
            AddHolz(koepfe.front().first);
            DoDialog(FALSE, 0, nullptr);
        },
        "Fehler in CHobel_Bearbeitung::CHobel_Bearbeitung");
}

CHobel_Bearbeitung::CHobel_Bearbeitung(const Kopf& kopf, const CHobel_Bearbeitung& vorbild, BOOL bSpeichern)
    : CHobel_Bearbeitung()
{
    // Dropped: the copy keeps what was set before the failure.
    SwallowExceptions(
        [&]
        {
            if (bSpeichern)
                AddToDataBase(FALSE);
            SetUserBearbeitung(1);
            SetzeGesetzt(m_KopfFlaeche, kopf.second);
            // Without a member the copy still takes over the model's values.
            if (kopf.first)
                AddHolz(kopf.first);
            // The head comes from the pick and everything else from the model. The values arrive
            // only after AddHolz, so the member has to be computed after this constructor to be
            // planed with them.
            m_GanzHobeln = vorbild.m_GanzHobeln;
            m_Reservewert = vorbild.m_Reservewert;
            m_Laenge = vorbild.m_Laenge;
            m_Seite1 = vorbild.m_Seite1;
            m_Seite3 = vorbild.m_Seite3;
            m_Seite2 = vorbild.m_Seite2;
            m_Seite4 = vorbild.m_Seite4;
        },
        "Fehler in CHobel_Bearbeitung::CHobel_Bearbeitung");
}

void CHobel_Bearbeitung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // The order of the calls from here on is the record's layout, so changing it makes stored
    // projects unreadable. A version 2 record goes straight to the switches, a version 1 record
    // straight to the last four values.
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (wVersion == 3)
        SerializeItems(ar, m_pHobelKoerper);
    if (wVersion >= 2)
        SerializeItems(ar, m_Seite1, m_Seite3, m_Seite2, m_Seite4);
    SerializeItems(ar, m_GanzHobeln, m_KopfFlaeche, m_Reservewert, m_Laenge);
}

void CHobel_Bearbeitung::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CHobel_Bearbeitung::RegisterWerte()
{
    // The head and the reserve value are not registered, so the dialog cannot address them.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_HOBEL_GANZ, &m_GanzHobeln}, {IDS_HOBEL_LAENGE, &m_Laenge}, {IDS_HOBEL_SEITE1, &m_Seite1},
        {IDS_HOBEL_SEITE3, &m_Seite3},   {IDS_HOBEL_SEITE2, &m_Seite2}, {IDS_HOBEL_SEITE4, &m_Seite4}};
    AddWerte(werte);
}

void CHobel_Bearbeitung::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the planing stays as it is and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            ZeigeEingabeDialog(IDS_HOBEL_BEARBEITUNG, {IDS_HOBEL_GANZ, IDS_HOBEL_LAENGE, IDS_HOBEL_SEITE1, IDS_HOBEL_SEITE3, IDS_HOBEL_SEITE2, IDS_HOBEL_SEITE4}, bModal, nCBID, uData);
        },
        "Fehler in CHobel_Bearbeitung::DoDialog");
}

int CHobel_Bearbeitung::EndData(UINT, void*)
{
    // The check comes before any copy is made, so a rejected value leaves the further heads
    // without a planing and the result is 1.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    // The project store holds each copy from here on.
    BerechneVonHandBearbeitete(
        m_Auswahl, [this](CBearbeitetesHolz& holz, int nKopf)
        { return CRefPointer<CBaseBearbeitung>(new CHobel_Bearbeitung(Kopf(&holz, nKopf), *this, TRUE)); });
    return 0;
}

SUngueltigerWert CHobel_Bearbeitung::PruefeWerte() const
{
    // Planing the whole member needs neither a length nor a side, so the remaining checks do not
    // apply.
    if (m_GanzHobeln.m_Value != 0)
        return {};
    if (m_Laenge.m_Status == CBasisWert::kUnset)
        return {IDS_HOBEL_LAENGE, IDS_WERT_FEHLT};
    // The negated comparison also rejects NaN: 0.0, -0.5 and NaN are reported, 0.001 passes.
    if (!(m_Laenge.m_Value > 0.0))
        return {IDS_HOBEL_LAENGE, IDS_WERT_NICHT_POSITIV};
    // No single switch is at fault here, so the finding carries the id of the dialog itself.
    if (!m_Seite1.m_Value && !m_Seite2.m_Value && !m_Seite3.m_Value && !m_Seite4.m_Value)
        return {IDS_HOBEL_BEARBEITUNG, IDS_HOBELWERT_KEINE_SEITE};
    return {};
}

BOOL CHobel_Bearbeitung::DOnRollBack(UINT, void*)
{
    m_Auswahl.clear();
    return VerwirfNeueBearbeitung("Fehler in CHobel_Bearbeitung::DOnRollBack");
}

BOOL CHobel_Bearbeitung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_HOBEL_BEARBEITUNG);
    return TRUE;
}

// Null until ModifyKoerper has run or a record with a planing body has been read.
CHolzMultiPlane* CHobel_Bearbeitung::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    return m_pHobelKoerper;
}

// The default branch serves kPlusY; the loop in ModifyKoerper asks for no kind beyond it.
int CHobel_Bearbeitung::SeitenSchalter(int nArt) const
{
    switch (nArt)
    {
    case CHolzFlaeche::kOben:
        return m_Seite1;
    case CHolzFlaeche::kMinusY:
        return m_Seite2;
    case CHolzFlaeche::kUnten:
        return m_Seite3;
    default:
        return m_Seite4;
    }
}

BOOL CHobel_Bearbeitung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // Replaced before the member is tested, so an application without a body leaves an empty
    // planing body and not the parts of the previous one.
    m_pHobelKoerper = new CHobelMultiPlane;
    const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper)
        return TRUE;
    // The planed part reaches Laenge from the head, measured along the member from the body's
    // extent at that head; the cut keeps what lies behind the plane, away from its normal.
    CPunkt x, y, z, minimum, maximum;
    pHolz->GetRichtungen(x, y, z);
    pHolz->HuellKoerper(minimum, maximum);
    // Any head value other than the start head is measured from the end.
    const bool bVomEnde = m_KopfFlaeche.m_Value != CHolzFlaeche::kAnfangsKopf;
    // On a member from 0 to 6 with length 2, the start head puts the plane at 2 with normal x and
    // keeps 0 to 2; the end head puts it at 4 with normal -x and keeps 4 to 6.
    const CPunkt q = bVomEnde ? maximum - m_Laenge.m_Value * x : minimum + m_Laenge.m_Value * x;
    const CEbene ebene(q, bVomEnde ? -1.0 * x : x);
    CMehrEbenenSchnitt schnitt(&ebene);
    for (int nArt = CHolzFlaeche::kOben; nArt <= CHolzFlaeche::kPlusY; ++nArt)
    {
        if (!SeitenSchalter(nArt))
            continue;
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            // Faces are counted from 1, and several may share one kind, so the search goes on
            // after a hit.
            CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            if (!pFlaeche || pFlaeche->GetFlaechenArt() != nArt)
                continue;
            // A new array for each face keeps the parts of the face before from being added again.
            CRefObjectArray<CFlaeche> teile(1);
            // Dropped: a face the cut cannot take stays unplaned; the others are planed.
            SwallowExceptions([&] { schnitt.EchterMehrEbenenSchnittF(pFlaeche, nullptr, teile); },
                              "Fehler in CHobel_Bearbeitung::ModifyKoerper");
            // Copies are added, so the member's own faces stay as they are. Each copy is given the
            // side's kind explicitly; a face that yields no part adds nothing.
            for (int k = teile.m_nBase; k <= teile.GetUpperBound(); ++k)
                if (CHolzFlaeche* pTeil = m_pHobelKoerper->AddFlaecheKopie(*teile.GetAt(k)))
                    pTeil->SetFlaechenArt(nArt);
        }
    }
    // Linked once it is filled, and also when no face gave a part.
    pHolz->AddHobelKoerper(m_pHobelKoerper);
    return TRUE;
}

// ---- CHobel_AutoBearbeitung

CHobel_AutoBearbeitung::CHobel_AutoBearbeitung() = default;

CHobel_AutoBearbeitung::CHobel_AutoBearbeitung(CBearbeitetesHolz& holz, double dAnfang, double dEnde,
                                               BOOL bSpeichern)
    : CHobel_AutoBearbeitung()
{
    // The default form leaves side 1 off, so all four are switched on here.
    for (Int* pSchalter : {&m_Seite1, &m_Seite2, &m_Seite3, &m_Seite4})
        SetzeGesetzt(*pSchalter, 1);
    SetzeGesetzt(m_Anfang, dAnfang);
    // A stretch from 1.5 to 4.0 is kept as start 1.5 and length 2.5.
    SetzeGesetzt(m_Laenge, dEnde - dAnfang);
    if (bSpeichern)
        AddToDataBase(FALSE);
    SetUserBearbeitung(0);
    // Zero is neither head; ModifyKoerper sets the real one before each use.
    SetzeGesetzt(m_KopfFlaeche, 0);
    AddHolz(&holz);
}

void CHobel_AutoBearbeitung::Serialize(CArchive& ar)
{
    CHobel_Bearbeitung::Serialize(ar);
    // A version word of its own follows the base part, so both classes can change their records
    // independently.
    SerializeVersion(ar, kVersion, kVersion);
    SerializeItems(ar, m_Anfang);
}

BOOL CHobel_AutoBearbeitung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_HOBEL_AUTOMATISCH);
    return TRUE;
}

BOOL CHobel_AutoBearbeitung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // Has to precede the base call, which reads the head. On a piece 6 long, start 0.05 takes the
    // start head, while start 4 with length 2 takes the end head and planes 4 to 6. A start of
    // exactly kAnfangsNaehe still counts as the start head.
    SetzeGesetzt(m_KopfFlaeche,
                 m_Anfang.m_Value > kAnfangsNaehe ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf);
    return CHobel_Bearbeitung::ModifyKoerper(pHolz);
}
