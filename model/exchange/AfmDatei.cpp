/*
 * Reads and writes the measurement file through one Austausch per record, so both directions share
 * a single field order. CAscFile carries the direction and passes the bytes on; the records call
 * it field by field and descend into their nested records. A change to the order or number of
 * those calls therefore changes the file format. Limits are checked while reading, right after the
 * number or record concerned, and a violation leaves the whole exchange by an exception.
 */
#include "model/exchange/AfmDatei.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
// The file holds little-endian numbers, as this machine does.
static_assert(std::endian::native == std::endian::little);

// The fewest bytes a record of a counted list takes: a version field.
constexpr LONGLONG kKleinsterSatz = 4;

// Reads the records of a chain while the integer before each says that one follows.
template <class T, class Marke>
void KetteAustauschen(CAscFile& datei, std::vector<std::unique_ptr<T>>& kette, std::size_t nAb,
                      Marke istMarke)
{
    if (datei.IsSchreiben())
    {
        // The caller has already written the records before nAb. Three sides with nAb 1 give: 1,
        // second side, 1, third side, 0.
        for (std::size_t i = nAb; i < kette.size(); ++i)
        {
            int nMarke = 1;
            datei.Int(nMarke);
            kette[i]->Austausch(datei);
        }
        int nEnde = 0;
        datei.Int(nEnde);
        return;
    }
    for (;;)
    {
        // Starting at 0 ends the loop when the file is inactive and Int changes nothing.
        int nMarke = 0;
        datei.Int(nMarke);
        if (!istMarke(nMarke))
            return;
        kette.push_back(std::make_unique<T>());
        kette.back()->Austausch(datei);
    }
}

// Reads a count and that many records, or writes them.
template <class T> void ListeAustauschen(CAscFile& datei, std::vector<std::unique_ptr<T>>& liste)
{
    int n = static_cast<int>(liste.size());
    datei.Anzahl(n);
    if (datei.IsSchreiben())
    {
        for (auto& pSatz : liste)
            pSatz->Austausch(datei);
        return;
    }
    // Reading replaces the list's former records; the count has passed its check in Anzahl by
    // then.
    liste.clear();
    for (int i = 0; i < n; ++i)
    {
        liste.push_back(std::make_unique<T>());
        liste.back()->Austausch(datei);
    }
}
} // namespace

// ----- CAscFile

CAscFile::CAscFile(CFile& datei, BOOL bAktiv, BOOL bSchreiben)
    : m_Datei(datei), m_bAktiv(bAktiv), m_bSchreiben(bSchreiben)
{
}

void CAscFile::Bytes(void* pDaten, UINT nAnzahl)
{
    if (!m_bAktiv)
        return;
    if (m_bSchreiben)
    {
        m_Datei.Write(pDaten, nAnzahl);
        return;
    }
    // A short read counts as a damaged file, so no field is left half filled unnoticed.
    if (m_Datei.Read(pDaten, nAnzahl) != nAnzahl)
        throw new CFileException(CFileException::endOfFile, -1, m_Datei.GetFilePath());
}

LONGLONG CAscFile::GetRest() const
{
    return m_Datei.GetLength() - m_Datei.GetPosition();
}

void CAscFile::Ungueltig() const
{
    throw new CFileException(CFileException::invalidFile, -1, m_Datei.GetFilePath());
}

void CAscFile::Int(int& n)
{
    // The detour through a fixed 32-bit number keeps the field four bytes long whatever the size
    // of int.
    std::int32_t nWert = n;
    Bytes(&nWert, sizeof nWert);
    n = nWert;
}

void CAscFile::Double(double& d)
{
    Bytes(&d, sizeof d);
}

void CAscFile::String(CString& text)
{
    int nLaenge = text.GetLength();
    Int(nLaenge);
    if (m_bSchreiben || !m_bAktiv)
    {
        // The cast is needed because Bytes takes one pointer for both directions; on this path the
        // text is not changed.
        Bytes(const_cast<LPTSTR>(static_cast<LPCTSTR>(text)), static_cast<UINT>(nLaenge));
        return;
    }
    if (nLaenge < 0)
        Ungueltig();
    // Checked before the buffer is allocated: a length of 1000000 with 40 bytes left is refused
    // without asking for the memory.
    if (nLaenge > GetRest())
        throw new CFileException(CFileException::endOfFile, -1, m_Datei.GetFilePath());
    std::string zeichen(static_cast<std::size_t>(nLaenge), '\0');
    Bytes(zeichen.data(), static_cast<UINT>(nLaenge));
    text = CString(std::move(zeichen));
}

void CAscFile::Betrag(double& d, double dGrenze)
{
    Double(d);
    // The comparison is negated so that NaN is refused too, as it fails every comparison.
    if (!m_bSchreiben && m_bAktiv && !(std::fabs(d) <= dGrenze))
        Ungueltig();
}

void CAscFile::Anzahl(int& n)
{
    Int(n);
    // With 40 bytes left, at most 10 records are accepted, which bounds the list before it is
    // filled.
    if (!m_bSchreiben && m_bAktiv && (n < 0 || n > GetRest() / kKleinsterSatz))
        Ungueltig();
}

BOOL CAscFile::Fassung()
{
    int nFassung = 1;
    Int(nFassung);
    return nFassung == 1;
}

CAscFile::CEbene::CEbene(CAscFile& datei) : m_Datei(datei)
{
    if (++m_Datei.m_nTiefe > kTiefsteVerschachtelung && !m_Datei.m_bSchreiben)
    {
        // A destructor does not run when its constructor throws, so the level is taken back here.
        --m_Datei.m_nTiefe;
        m_Datei.Ungueltig();
    }
}

// ----- Records

void CCE_Double::Austausch(CAscFile& datei)
{
    // State and number have separate version fields, so one can be skipped while the other is
    // read.
    if (datei.Fassung())
        datei.Int(m_nStatus);
    if (datei.Fassung())
        datei.Betrag(m_dWert);
}

void CCE_GraphObj::Austausch(CAscFile& datei)
{
    if (datei.Fassung())
        datei.Int(m_nID);
}

void CCE_Holz::Austausch(CAscFile& datei)
{
    // Austausch is not virtual; a derived record calls its base's by name, and the base's fields
    // come first in the file.
    CCE_GraphObj::Austausch(datei);
    datei.Fassung();
    m_Breite.Austausch(datei);
    m_Hoehe.Austausch(datei);
}

void CCE_Pfette::Austausch(CAscFile& datei)
{
    CCE_Holz::Austausch(datei);
    datei.Fassung();
    for (CCE_Double& wert : m_Lage)
        wert.Austausch(datei);
}

void CCE_HolzMitAbschluss::Austausch(CAscFile& datei)
{
    CCE_Holz::Austausch(datei);
    datei.Int(m_nAbschluss);
}

void CCE_Kamin::Austausch(CAscFile& datei)
{
    CCE_Holz::Austausch(datei);
    if (datei.Fassung())
    {
        datei.Betrag(m_dX);
        datei.Betrag(m_dY);
        datei.Betrag(m_dZ);
    }
    m_VersatzX.Austausch(datei);
    m_VersatzY.Austausch(datei);
    m_Winkel.Austausch(datei);
}

CCE_Wand::CCE_Wand() = default;
CCE_Wand::~CCE_Wand() = default;

void CCE_Wand::Austausch(CAscFile& datei)
{
    if (datei.Fassung())
        datei.Int(m_nID);
    datei.Int(m_nFormat);
    // An unknown format ends the wall's own fields here, before the thickness check; a derived
    // record continues with its fields.
    if (m_nFormat < 1 || m_nFormat > kFormat)
        return;
    if (m_nFormat == kFormat)
    {
        // Sub-walls come back to this function through CCE_TWand, so the guard must live as long
        // as the list is exchanged. Its destructor also lowers the level when an exception passes.
        CAscFile::CEbene ebene(datei);
        ListeAustauschen(datei, m_TeilWaende);
    }
    // Format 1 has neither coordinates nor sub-walls, format 2 adds the coordinates, format 3
    // both.
    if (m_nFormat >= 2)
    {
        for (double& d : m_Reserve)
            datei.Double(d);
        for (double& d : m_Start)
            datei.Betrag(d);
        for (double& d : m_Ende)
            datei.Betrag(d);
    }
    datei.Int(m_nArt);
    for (CCE_Double& wert : m_Werte)
        wert.Austausch(datei);
    if (!datei.IsSchreiben() && !GrundrissGrenzen::IsWandstaerke(GetStaerke()))
        datei.Ungueltig();
    datei.Int(m_nReserve);
    datei.String(m_Name);
}

void CCE_LWand::Austausch(CAscFile& datei)
{
    CCE_Wand::Austausch(datei);
    datei.Int(m_nSegment);
}

void CCE_TWand::Austausch(CAscFile& datei)
{
    CCE_Wand::Austausch(datei);
    datei.Fassung();
    m_Wert.Austausch(datei);
    // Only a 1 continues this chain, whereas the sides in CCE_Hg continue on any number but 0.
    KetteAustauschen(datei, m_Segmente, 0, [](int nMarke) { return nMarke == 1; });
}

std::vector<const CCE_Wand*> CCE_TWand::GetKette() const
{
    // The pointers do not own the walls and are valid only while this wall and its segments exist.
    std::vector<const CCE_Wand*> kette{this};
    for (const auto& pSegment : m_Segmente)
        kette.push_back(pSegment.get());
    return kette;
}

void CCE_Aw::Austausch(CAscFile& datei)
{
    CCE_LWand::Austausch(datei);
    datei.Fassung();
    for (CCE_Pfette& pfette : m_Pfetten)
        pfette.Austausch(datei);
    m_Sparren.Austausch(datei);
    m_Kniestock.Austausch(datei);
    for (CCE_Double& wert : m_Werte8)
        wert.Austausch(datei);
    if (!datei.IsSchreiben() && !GrundrissGrenzen::IsNeigung(GetNeigung().m_dWert))
        datei.Ungueltig();
}

void CCE_Hg::Austausch(CAscFile& datei)
{
    if (datei.Fassung())
    {
        for (double& d : m_Reserve)
            datei.Double(d);
        datei.Int(m_nReserve);
    }
    // The first side has no marker before it, so it must exist: reading creates it, and writing
    // refuses a plan without sides.
    if (!datei.IsSchreiben())
    {
        m_Seiten.clear();
        m_Seiten.push_back(std::make_unique<CCE_Aw>());
    }
    else if (m_Seiten.empty())
        datei.Ungueltig();
    m_Seiten.front()->Austausch(datei);
    KetteAustauschen(datei, m_Seiten, 1, [](int nMarke) { return nMarke != 0; });
}

void CCE_Bv::Austausch(CAscFile& datei)
{
    // Another version leaves both lists as they were.
    if (!datei.Fassung())
        return;
    ListeAustauschen(datei, m_Kamine);
    ListeAustauschen(datei, m_HausGruende);
}

void CCE_Bv::Lesen(CFile& datei)
{
    CAscFile asc(datei, TRUE, FALSE);
    // Records are filled in place, so a refused file leaves this object partly read.
    Austausch(asc);
}

void CCE_Bv::Schreiben(CFile& datei)
{
    CAscFile asc(datei, TRUE, TRUE);
    Austausch(asc);
}
