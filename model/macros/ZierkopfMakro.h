// CZierkopfMakro: the values of a decorative member end kept in a macro file of its own, to be
// loaded into another end of the same shape; it holds the values of all five shapes in one record
// (only the saved shape's are set), the member height when it was saved, by which a load scales the
// lengths, and the profile's outline, which the chooser shows as the file's preview.
//
// The file is the 256-byte macro header with kind 32 at byte 102, then the macro's record: the
// macro base's, a version word (3; 1 to 3 read), from version 2 on the straight sections' T1, A1,
// T2, A2, the shape type, two reserved fields, R, T, F, the curve's W, the eight lengths H0, H2, H1,
// H3, L, C, F', E, the height and the outline as a count and its edges. Versions 1 and 2 hold the
// typed values in their bare older form. A file from anywhere is read with only the macro's own
// classes (edges, points and typed values); a count is refused beyond what the bytes left can hold.
#pragma once

#include "core/RefObjectArray.h"
#include "core/ScopedInstall.h"
#include "geometry/ObjKante.h"
#include "model/macros/Makro.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

class CZierkopfMakro : public CMakro
{
    DECLARE_SERIAL(CZierkopfMakro)
public:
    static constexpr WORD kVersion = 3;
    // The file versions by which the typed values of versions 3 and 1 to 2 are read.
    static constexpr LONG kObjektWerte = 170000;
    static constexpr LONG kAlteWerte = 165200;

    CZierkopfMakro() = default;
    // A macro of the shape type (0 to 4); with bInDataBase it enters the project store.
    CZierkopfMakro(int nFormTyp, BOOL bInDataBase);

    int GetMakroTyp() const override { return kZierkopfMakro; }
    void SaveMakro(CArchive& ar) override;
    void LoadMakro(CArchive& ar) override;
    void Serialize(CArchive& ar) override;
    // One line (pen 19, line kind 1) per outline edge, from its start to its end.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;

    int GetFormTyp() const { return m_nFormTyp; }
    // Appends a copy of the edge unless an equal one is there already.
    void AddKontur(const CObjKante& kante);
    const CRefObjectArray<CObjKante>& GetKontur() const { return m_Kontur; }

    // The member height when saved, marked set.
    Double m_Hoehe;
    // Concave and convex.
    Double m_Radius, m_Stufe, m_Fuss;
    // Curved.
    Winkel m_Winkel;
    Double m_HoeheEnde, m_HoeheTief, m_HoeheHoch, m_HoeheKurvenende, m_Laenge;
    // Arch.
    Double m_Sehne, m_Stich, m_Abstand;
    // Straight sections.
    Double m_Tiefe1;
    Winkel m_Winkel1;
    Double m_Tiefe2;
    Winkel m_Winkel2;

private:
    int m_nFormTyp = 0;
    int m_nReserve = 0;
    Int m_Reserve;
    CRefObjectArray<CObjKante> m_Kontur{0};
};
DECLARE_RUNTIME_CLASS_OF(CZierkopfMakro)

// The macro in the file: null for a file that is not a decorative-end macro, a damaged or
// truncated one, or one whose height is not a positive length. Never raises.
CRefPointer<CZierkopfMakro> LadeZierkopfMakro(const CString& strPfad);

// What the decorative-end macro files are for each shape type: the file extension (without the dot)
// and the file-dialog filter text.
struct SZierkopfMakroDatei
{
    LPCTSTR pszEndung;
    UINT nFilter;
};
SZierkopfMakroDatei ZierkopfMakroDatei(int nFormTyp);

// What the decorative ends' Load and Save need of the user interface: the folder of profile
// macros and the chooser with previews. The application installs its own; the plain one has no
// folder and chooses nothing.
class CZierkopfMakroWahl : public CInstallierbar<CZierkopfMakroWahl>
{
public:
    virtual ~CZierkopfMakroWahl() = default;
    // The profile-macro folder with its closing separator.
    virtual CString GetOrdner() const { return CString(); }
    // The macro the user chose among the folder's files of the shape, read anew; null when none.
    virtual CRefPointer<CZierkopfMakro> Waehle(int nFormTyp)
    {
        (void)nFormTyp;
        return nullptr;
    }
};
