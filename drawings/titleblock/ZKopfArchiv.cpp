// The stored forms of the title block: in the project with the drawing, and alone in a title-block
// file. Both carry every row height and every cell's share, borders, text, alignment, font, text
// height and automatic kind. Reading accepts only rows and cells, each new and owned once, within
// bounded counts, lengths and sizes, and commits nothing before the whole block is read.
#include "core/TamArchive.h"
#include "core/VersionWord.h"
#include "drawings/titleblock/ZKopf.h"
#include "platform/base/File.h"
#include "platform/base/ReplacementFile.h"

#include <cmath>

namespace
{
constexpr WORD kZKopfArchivVersion = 2;
// The largest paper size a row height or a block width can sensibly take, in metres.
constexpr double kMaxPapier = 10.0;

void Pruefe(bool bGueltig)
{
    if (!bGueltig)
        AfxThrowArchiveException(CArchiveException::genericException);
}

bool IsImBereich(double d, double dMax)
{
    return std::isfinite(d) && d >= 0.0 && d <= dMax;
}

// The count of what follows, refused above the bound or beyond what the bytes left can hold.
int LiesAnzahl(CArchive& ar, int nMax)
{
    const DWORD_PTR n = ar.ReadCount();
    if (n > static_cast<DWORD_PTR>(nMax))
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCountFits(n, sizeof(WORD));
    return static_cast<int>(n);
}

bool HatEigner(const CZKopfCell& zelle)
{
    return zelle.GetZeile() != nullptr;
}

bool HatEigner(const CZKopfRow& zeile)
{
    return zeile.GetKopf() != nullptr;
}

// The next object, which must be a new T that nothing owns yet.
template <class T> CRefPointer<T> LiesNeues(CArchive& ar)
{
    CRefPointer<T> p(static_cast<T*>(ar.ReadObject(CRuntimeClassOf<T>::Get())));
    Pruefe(p && !HatEigner(*p));
    return p;
}
} // namespace

void CZKopfCell::Serialize(CArchive& ar)
{
    // The graphic object's part is not stored: a cell is built anew from its values.
    CObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kZKopfArchivVersion, 1);
    if (ar.IsStoring())
    {
        ar << m_dAnteil << static_cast<LONG>(m_nRahmen) << m_Text << static_cast<LONG>(m_nAusrichtung);
        ar.WriteObject(m_pSchrift);
        ar << m_dTexthoehe << static_cast<DWORD>(m_nAutoText);
        return;
    }
    if (wVersion < 2)
        return;
    double dAnteil = 0.0, dTexthoehe = 0.0;
    LONG nRahmen = 0, nAusrichtung = 0;
    DWORD nAutoText = 0;
    CString text;
    ar >> dAnteil >> nRahmen >> text >> nAusrichtung;
    Pruefe(IsImBereich(dAnteil, 100.0 + 1e-6) && text.GetLength() <= CZKopfZeichnung::kMaxTextLaenge);
    CRefPointer<CLogfont> pSchrift(static_cast<CLogfont*>(ar.ReadObject(RUNTIME_CLASS(CLogfont))));
    ar >> dTexthoehe >> nAutoText;
    Pruefe(IsImBereich(dTexthoehe, kMaxPapier));
    m_dAnteil = dAnteil;
    m_nRahmen = nRahmen & RAHMEN_ALLE;
    m_Text = text;
    m_nAusrichtung = nAusrichtung;
    m_pSchrift = pSchrift;
    m_dTexthoehe = dTexthoehe;
    m_nAutoText = nAutoText;
}

void CZKopfRow::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kZKopfArchivVersion, 1);
    if (ar.IsStoring())
    {
        ar << m_dHoehe;
        ar.WriteCount(static_cast<DWORD_PTR>(m_Zellen.GetSize()));
        for (int i = 0; i < m_Zellen.GetSize(); ++i)
            ar.WriteObject(m_Zellen.GetAt(i));
        return;
    }
    if (wVersion < 2)
        return;
    double dHoehe = 0.0;
    ar >> dHoehe;
    Pruefe(IsImBereich(dHoehe, kMaxPapier));
    const int n = LiesAnzahl(ar, CZKopfZeichnung::kMaxZellen);
    CRefObjectArray<CZKopfCell> zellen(0);
    for (int i = 0; i < n; ++i)
    {
        CRefPointer<CZKopfCell> pZelle = LiesNeues<CZKopfCell>(ar);
        // Owned from here on, so that a later reference to it is refused.
        pZelle->SetEigner(m_pKopf, this);
        zellen.Add(pZelle);
    }
    m_dHoehe = dHoehe;
    m_Zellen.Copy(zellen);
}

void CZKopfZeichnung::SchreibeZeilen(CArchive& ar) const
{
    ar << m_dBreite;
    ar.WriteCount(static_cast<DWORD_PTR>(m_Zeilen.GetSize()));
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
        ar.WriteObject(m_Zeilen.GetAt(i));
}

void CZKopfZeichnung::LiesZeilen(CArchive& ar)
{
    double dBreite = 0.0;
    ar >> dBreite;
    Pruefe(IsImBereich(dBreite, kMaxPapier));
    const int n = LiesAnzahl(ar, kMaxZeilen);
    CRefObjectArray<CZKopfRow> zeilen(0);
    for (int i = 0; i < n; ++i)
    {
        CRefPointer<CZKopfRow> pZeile = LiesNeues<CZKopfRow>(ar);
        pZeile->SetKopf(this);
        zeilen.Add(pZeile);
    }
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
        m_Zeilen.GetAt(i)->SetKopf(nullptr);
    m_dBreite = dBreite;
    m_Zeilen.Copy(zeilen);
    // A block read with rows is set up; one without is set up again on its first build.
    m_bInitialisiert = n > 0;
}

void CZKopfZeichnung::Serialize(CArchive& ar)
{
    CZeichnungProjektbeschreibung::Serialize(ar);
    if (SerializeVersion(ar, kZKopfArchivVersion, 1) < 2)
        return;
    if (ar.IsStoring())
        SchreibeZeilen(ar);
    else
        LiesZeilen(ar);
}

BOOL CZKopfZeichnung::Exportiere(const CString& strDatei) const
{
    // Written beside the old file, which it replaces only once complete: a failed export keeps it.
    return WriteReplacing(strDatei,
                          [&](const CString& strNeu)
                          {
                              CFile file(strNeu, CFile::modeCreate | CFile::modeWrite);
                              CTamArchive ar(&file, CArchive::store, 4096);
                              SerializeVersion(ar, kZKopfArchivVersion, kZKopfArchivVersion);
                              SchreibeZeilen(ar);
                              ar.Close();
                              file.Close();
                          });
}

BOOL CZKopfZeichnung::Importiere(const CString& strDatei)
{
    CFile file;
    if (!file.Open(strDatei, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    CTamArchive ar(&file, CArchive::load, 4096);
    SerializeVersion(ar, kZKopfArchivVersion, kZKopfArchivVersion);
    LiesZeilen(ar);
    ar.Close();
    return TRUE;
}
