// The bay brace: its forms, stored form, names, dialog values, frame and dialog with its
// two-of-three rule.
#include "model/walls/Strebe.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Matrix.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/walls/FachwerkBlattAuswahl.h"
#include "model/walls/GefachVorschau.h"
#include "platform/base/File.h"
#include "sprache/common/ids/BraceIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CStrebe, CGefachHolz, VERSIONABLE_SCHEMA | 5)

CStrebe::CStrebe(BOOL bSpeichern) : CGefachHolz(FALSE), m_StrebenTyp(0)
{
    SetWinkel3(kPi / 2, FALSE);
    // The base class is built with FALSE, so the brace enters the store once, after its own values
    // are set.
    if (bSpeichern)
        AddToDataBase(TRUE);
}

CStrebe::CStrebe(const CStrebe& andere, BOOL bSpeichern)
    : CGefachHolz(andere, FALSE), m_StrebenTyp(andere.m_StrebenTyp),
      m_StrebenRichtung(andere.m_StrebenRichtung), m_AbstandA(andere.m_AbstandA), m_HoeheA(andere.m_HoeheA),
      m_AbstandB(andere.m_AbstandB), m_HoeheB(andere.m_HoeheB), m_nSpaltenVersatz(andere.m_nSpaltenVersatz),
      m_nZeilenVersatz(andere.m_nZeilenVersatz)
{
    GetWinkel3Eingabe() = andere.GetWinkel3Wert();
    GetWinkel2Eingabe() = andere.GetWinkel2Wert();
    m_ZusatzTyp = andere.m_ZusatzTyp;
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CStrebe::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CStrebe", ar);
    CGefachHolz::Serialize(ar);
    if (ar.IsStoring())
    {
        // The fields must keep this order, which the reading branch below follows. The additional
        // type is not part of this record.
        ar << WORD(5);
        LONG nVomBinder = m_bVomBinder ? 1 : 0;
        SerializeItems(ar, nVomBinder, m_nSpaltenVersatz, m_nZeilenVersatz, m_StrebenTyp, m_StrebenRichtung,
                       m_AbstandA, m_HoeheA, m_AbstandB, m_HoeheB);
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion == 4 && IstAlterStich())
    {
        // The word is the user joist's own version: the brace's values keep their defaults.
        ar.Flush();
        // Flush gives back what the archive had read ahead, so the file position matches the
        // reading position before it moves back by the two bytes of the word. The cast makes the
        // size signed before it is negated.
        ar.GetFile()->Seek(-static_cast<LONGLONG>(sizeof wVersion), CFile::current);
        return;
    }
    // Refuses 0 and anything above 5 before a brace field is read; the bay member's part has been
    // read by then.
    if (wVersion < 1 || wVersion > 5)
        AfxThrowArchiveException(CArchiveException::badSchema);
    trace.Version(wVersion);
    if (wVersion >= 4)
    {
        LONG nVomBinder = 0;
        SerializeItems(ar, nVomBinder);
        m_bVomBinder = nVomBinder != 0;
    }
    // A field that the record's version lacks keeps the value the object had before loading.
    if (wVersion >= 2)
        SerializeItems(ar, m_nSpaltenVersatz, m_nZeilenVersatz);
    SerializeItems(ar, m_StrebenTyp);
    if (wVersion <= 4)
        SerializeItems(ar, m_ZusatzTyp);
    // These five close the record in every version. The correction below then turns an old
    // additional type 1 into 2 and 3 into 4 and at once into 5, while 0 stays.
    SerializeItems(ar, m_StrebenRichtung, m_AbstandA, m_HoeheA, m_AbstandB, m_HoeheB);
    // Versions 1 and 2 counted the additional types from one lower and had no 4.
    if (wVersion <= 2 && m_ZusatzTyp.m_Value > 0 && ++m_ZusatzTyp.m_Value == 4)
        m_ZusatzTyp.m_Value = 5;
}

UINT CStrebe::GetNameID() const
{
    return IDS_KIND_STRUT;
}

void CStrebe::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    RegisterQuerschnittsDatensatz();
    // The array is local, but its pointers lead to the brace's own members, so the registered
    // values are the ones the brace computes with.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_STREBE_STAERKE, &GetStaerke()->m_Wert},
        {IDV_STREBE_BREITE, &GetBreite()->m_Wert},
        {IDV_STREBE_TYP, &m_StrebenTyp},
        {IDV_STREBE_RICHTUNG, &m_StrebenRichtung},
        {IDV_STREBE_ZUSATZTYP, &m_ZusatzTyp},
        {IDV_STREBE_NEIGUNG, &GetWinkel2Eingabe()},
        {IDV_STREBE_ABSTAND_A, &m_AbstandA},
        {IDV_STREBE_HOEHE_A, &m_HoeheA},
        {IDV_STREBE_ABSTAND_B, &m_AbstandB},
        {IDV_STREBE_HOEHE_B, &m_HoeheB},
        {IDV_OBHOLZ, &m_Obholz},
    };
    AddWerte(werte);
}

int CStrebe::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    return 0;
}

void CStrebe::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& /*position*/)
{
    SchiebeUmObholzZurueck(konturFlaechen);
}

BOOL CStrebe::IstAbstandA() const
{
    // Types 0 and 2 answer FALSE here and in IstAbstandB, so both ends count as heights. In types
    // 3 and 4 exactly one end is a distance, and turning the direction swaps which: type 3 rising
    // has A as a height and B as a distance, falling the reverse. The active values change with
    // it.
    const int nTyp = m_StrebenTyp.m_Value;
    return nTyp == 1 || (nTyp == 4 && IstSteigend()) || (nTyp == 3 && !IstSteigend());
}

BOOL CStrebe::IstAbstandB() const
{
    const int nTyp = m_StrebenTyp.m_Value;
    return nTyp == 1 || (nTyp == 3 && IstSteigend()) || (nTyp == 4 && !IstSteigend());
}

BOOL CStrebe::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const auto* pGefachPosition = dynamic_cast<const CGefachPosition*>(&position);
    if (pGefachPosition == nullptr)
        return FALSE;
    // Has to come first, because the inclination and the reference point read below are its
    // results. When it lays nothing, the frame comes from the values the brace already holds.
    BerechneLage(*pGefachPosition);
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    const double dV = pTraeger ? pTraeger->GetRichtung() : 0.0;
    const double dNeigung = GetWinkel2Wert().m_Value;
    // The inclination is kept positive for both directions, and only the rotation takes the sign:
    // 30 degrees falling turns by -30. Without a plane the direction is 0.
    const CMatrix drehung(dV, IstSteigend() ? dNeigung : -dNeigung, GetWinkel3Wert().m_Value, FALSE);
    x = drehung.Multipliziere(CPunkt(1, 0, 0, FALSE, FALSE));
    y = drehung.Multipliziere(CPunkt(0, 1, 0, FALSE, FALSE));
    z = drehung.Multipliziere(CPunkt(0, 0, 1, FALSE, FALSE));
    bezug = GetBezugspunkt();
    return TRUE;
}
