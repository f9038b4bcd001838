/*
 * Stores, loads and draws the window and door macros. Both classes have two separate formats:
 * Serialize writes the object behind its class version, while SaveMakro and LoadMakro handle the
 * file body, which opens with a version word of its own. The two Lade functions at the end go
 * through LadeMakro, which hands the file reader the wanted type number and a factory. The
 * previews are built from single lines by Linien and Rahmen.
 */
#include "model/openings/FensterMakro.h"

#include "core/GraphObjArray.h"
#include "core/VersionWord.h"
#include "model/openings/FormArten.h"
#include "platform/base/Exceptions.h"
#include "values/ValueArchive.h"

#include <array>

IMPLEMENT_SERIAL(CFensterMakro, CAuswechslungsMakro, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CTuerMakro, CAuswechslungsMakro, VERSIONABLE_SCHEMA | 1)

namespace
{
// SaveMakro writes this number and LoadMakro accepts bodies up to it, so a new body field needs a
// higher number here and a version branch in LoadMakro.
constexpr WORD kFensterKoerperVersion = 5;
constexpr WORD kTuerKoerperVersion = 2;
// The file versions by which a body's typed values are read: whole objects from the bodies that
// came with them, the bare form before.
constexpr LONG kKoerperObjektVersion = 170000;
constexpr LONG kKoerperAltVersion = 165200;
// The pen and line kind of the previews.
constexpr WORD kStiftVorschau = 15;
constexpr WORD kLinienArtVorschau = 1;
// How far a door's frame line lies from its side.
constexpr double kTuerRahmen = 0.1;

// The body's version word, refused outside 1 to wHoechste.
WORD LiesKoerperVersion(CArchive& ar, WORD wHoechste)
{
    WORD wVersion = 0;
    ar >> wVersion;
    // Throws before any field is read, since the layout of an unknown version cannot be followed.
    // Because 0 is refused too, callers can branch on the result with a plain comparison.
    if (wVersion < 1 || wVersion > wHoechste)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return wVersion;
}

void Linien(CGraphObjArray& objekte, std::initializer_list<std::array<CPunkt, 2>> linien)
{
    for (const std::array<CPunkt, 2>& linie : linien)
        objekte.AddLinie(kStiftVorschau, kLinienArtVorschau, linie[0], linie[1]);
}

// The frame of a rectangle w wide between the heights y0 and y1.
void Rahmen(CGraphObjArray& objekte, double w, double y0, double y1)
{
    Linien(objekte, {{CPunkt(0, y0), CPunkt(w, y0)},
                     {CPunkt(w, y0), CPunkt(w, y1)},
                     {CPunkt(w, y1), CPunkt(0, y1)},
                     {CPunkt(0, y1), CPunkt(0, y0)}});
}

// The int parameter is unused and only fits the factory signature that LeseMakroDatei takes; the
// class is fixed by T.
template <class T> CMakro* Neu(int)
{
    return new T;
}

template <class T> CRefPointer<T> LadeMakro(const CString& strPfad, int nTyp)
{
    const int typen[] = {nTyp};
    const CRefPointer<CMakro> pMakro = LeseMakroDatei(strPfad, typen, &Neu<T>);
    // dynamic_cast yields null both for a null pMakro and for an object of another class, so the
    // caller has a single failure case to test.
    return CRefPointer<T>(dynamic_cast<T*>(static_cast<CMakro*>(pMakro)));
}
} // namespace

CFensterMakro::CFensterMakro(const Double& breite, const Double& laenge, const Double& hoehe,
                             double dUntererLattenabstand, int nWandFenster, BOOL bInDataBase)
    : CAuswechslungsMakro(breite, laenge, hoehe, bInDataBase), m_dUntererLattenabstand(dUntererLattenabstand),
      m_nWandFenster(nWandFenster)
{
}

void CFensterMakro::Serialize(CArchive& ar)
{
    CAuswechslungsMakro::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    if (ar.IsStoring())
        ar << m_dUntererLattenabstand << static_cast<LONG>(m_nWandFenster);
    else
    {
        // The flag is written as a LONG, so it must be read into a LONG and then assigned to the
        // int member.
        LONG nWandFenster = 0;
        // Version 1 has no lath distance; the member then keeps its value, 0.0 in a
        // default-constructed macro.
        if (wVersion >= 2)
            ar >> m_dUntererLattenabstand;
        ar >> nWandFenster;
        m_nWandFenster = nWandFenster;
    }
}

void CFensterMakro::SaveMakro(CArchive& ar)
{
    // The order here is the file format: LoadMakro reads the same sequence, and moving a value on
    // one side alone shifts everything after it.
    ar << kFensterKoerperVersion << m_FormArt << static_cast<LONG>(m_nWandFenster) << m_Breite << m_Laenge
       << m_Hoehe << m_dUntererLattenabstand;
    ar.WriteObject(static_cast<CForm*>(m_pAussenForm));
    ar.WriteObject(static_cast<CForm*>(m_pInnenForm));
    ar << m_NutVersatz << m_NutBreite << m_NutTiefe << m_ErsteSeite << m_ZweiteSeite << m_Unten << m_Oben;
}

void CFensterMakro::LoadMakro(CArchive& ar)
{
    const WORD wVersion = LiesKoerperVersion(ar, kFensterKoerperVersion);
    // Has to be a named local that lives to the end of the function: an unnamed temporary would
    // end on this line, before the first typed value is read. Version 5 selects 170000, versions 1
    // to 4 select 165200.
    const CMakroLeseVersion lesen(TRUE, wVersion > 4 ? kKoerperObjektVersion : kKoerperAltVersion);
    LONG nWandFenster = 0;
    ar >> m_FormArt >> nWandFenster >> m_Breite >> m_Laenge >> m_Hoehe;
    m_nWandFenster = nWandFenster;
    // Reset first, so that a version 1 body does not leave the distance of an earlier load in
    // place.
    m_dUntererLattenabstand = 0.0;
    if (wVersion >= 2)
        ar >> m_dUntererLattenabstand;
    if (wVersion >= 3)
        SerializeFormen(ar);
    else
    {
        // Bodies before shapes were rectangles of their width and length.
        Double breite, laenge, hoehe;
        // The loaded measures are taken out before SetFormArt and put back after it, so they hold
        // whatever SetFormArt sets for the new shape.
        GetMasse(breite, laenge, hoehe);
        m_pAussenForm = nullptr;
        m_pInnenForm = nullptr;
        SetFormArt(kRechteck);
        SetMasse(breite, laenge, hoehe);
        // The static cast relies on SetFormArt(kRechteck) above having made the outer shape a
        // CRechteck.
        static_cast<CRechteck&>(*m_pAussenForm).SetMasse(breite, laenge);
    }
    // Bodies of versions 1 to 3 end before these seven values, so nothing more is read for them.
    if (wVersion >= 4)
        ar >> m_NutVersatz >> m_NutBreite >> m_NutTiefe >> m_ErsteSeite >> m_ZweiteSeite >> m_Unten >> m_Oben;
}

BOOL CFensterMakro::GetVorschauText(CString& text, DWORD& dwFarbe) const
{
    // The base class supplies the caption; the colour it sets is replaced on the next line, and
    // its return value is not used.
    CAuswechslungsMakro::GetVorschauText(text, dwFarbe);
    dwFarbe = VorschauFarbe();
    return TRUE;
}

BOOL CFensterMakro::BuildGOArray(const CZeichenBereich* /*pBereich*/, CGraphObjArray* pArray) const
{
    if (!IsRechteck())
    {
        // Stays empty when either shape is missing; nothing is drawn then, yet the result is still
        // TRUE.
        std::vector<CKante> umriss;
        if (m_pAussenForm && m_pInnenForm)
            m_pAussenForm->ErzeugeUmriss(umriss, *m_pInnenForm);
        // The edges are added from last to first, but each line still runs from its own start to
        // its own end.
        for (auto it = umriss.rbegin(); it != umriss.rend(); ++it)
            pArray->AddLinie(kStiftVorschau, kLinienArtVorschau, *it->GetAnfangsPunkt(), *it->GetEndPunkt());
        return TRUE;
    }
    const double w = m_Breite, l = m_Laenge;
    // The height is the lower edge of a wall window but the upper edge of a roof window. With
    // length 1.2, a wall window at height 0.9 and a roof window at height 2.1 both span 0.9 to
    // 2.1.
    const double y0 = IsWandFensterMakro() ? m_Hoehe.m_Value : m_Hoehe - l, y1 = y0 + l;
    Rahmen(*pArray, w, y0, y1);
    if (IsWandFensterMakro())
    {
        // Two open triangles: one from the lower corners to the middle of the top edge, one from
        // the right corners to the middle of the left edge. For width 1 between 0.9 and 2.1 the
        // tips are (0.5, 2.1) and (0, 1.5).
        const CPunkt oben(w / 2.0, y1), mitte(0, (y0 + y1) / 2.0);
        Linien(
            *pArray,
            {{CPunkt(0, y0), oben}, {oben, CPunkt(w, y0)}, {CPunkt(w, y0), mitte}, {mitte, CPunkt(w, y1)}});
    }
    return TRUE;
}

CTuerMakro::CTuerMakro(const Double& breite, const Double& laenge, const Double& hoehe, int nTuerArt)
    : CAuswechslungsMakro(breite, laenge, hoehe), m_nTuerArt(nTuerArt)
{
}

void CTuerMakro::Serialize(CArchive& ar)
{
    CAuswechslungsMakro::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << static_cast<LONG>(m_nTuerArt);
    else
    {
        LONG nTuerArt = 0;
        ar >> nTuerArt;
        m_nTuerArt = nTuerArt;
    }
}

void CTuerMakro::SaveMakro(CArchive& ar)
{
    ar << kTuerKoerperVersion << m_FormArt << m_Breite << m_Laenge << m_Hoehe
       << static_cast<LONG>(m_nTuerArt);
}

void CTuerMakro::LoadMakro(CArchive& ar)
{
    const WORD wVersion = LiesKoerperVersion(ar, kTuerKoerperVersion);
    // Versions 1 and 2 hold the same fields in the same order; the version only decides in which
    // form the typed values are read.
    const CMakroLeseVersion lesen(TRUE, wVersion > 1 ? kKoerperObjektVersion : kKoerperAltVersion);
    LONG nTuerArt = 0;
    ar >> m_FormArt >> m_Breite >> m_Laenge >> m_Hoehe >> nTuerArt;
    m_nTuerArt = nTuerArt;
}

BOOL CTuerMakro::GetVorschauText(CString& text, DWORD& dwFarbe) const
{
    CAuswechslungsMakro::GetVorschauText(text, dwFarbe);
    dwFarbe = VorschauFarbe();
    return TRUE;
}

BOOL CTuerMakro::BuildGOArray(const CZeichenBereich* /*pBereich*/, CGraphObjArray* pArray) const
{
    // A door stands on its height as a wall window does: height 0 and length 2 give a frame from 0
    // to 2 with ym at 1.
    const double w = m_Breite, y0 = m_Hoehe, y1 = m_Hoehe + m_Laenge, ym = (y0 + y1) / 2.0;
    Rahmen(*pArray, w, y0, y1);
    // At width 1.0 the line stands at x = 0.9 for kinds 1 and 3, and at 0.1 for every other kind.
    const double f = m_nTuerArt == 1 || m_nTuerArt == 3 ? w - kTuerRahmen : kTuerRahmen;
    Linien(*pArray,
           {{CPunkt(w, y0), CPunkt(0, ym)}, {CPunkt(0, ym), CPunkt(w, y1)}, {CPunkt(f, y0), CPunkt(f, y1)}});
    return TRUE;
}

CRefPointer<CFensterMakro> LadeFensterMakro(const CString& strPfad)
{
    return LadeMakro<CFensterMakro>(strPfad, CMakro::kFensterMakro);
}

CRefPointer<CTuerMakro> LadeTuerMakro(const CString& strPfad)
{
    return LadeMakro<CTuerMakro>(strPfad, CMakro::kTuerMakro);
}
