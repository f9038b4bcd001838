/*
 * Builds each roof profile record as one string and hands it to a single process-wide file that
 * opens on demand. The four record functions share one pattern: a headline with the kind and a
 * name, then their own figures, then the profile's edges where a profile is given. All of them end
 * in Schreibe, which opens the file if necessary and swallows write errors, so a failed dump does
 * not interrupt the calculation.
 */
#include "model/roof/AMDump.h"

#include "core/SwallowExceptions.h"
#include "geometry/Punkt.h"
#include "model/roof/3DProfil.h"
#include "platform/base/File.h"
#include "platform/base/Profile.h"
#include "values/identity/KennungsObject.h"

#include <cctype>
#include <charconv>
#include <string>

namespace
{
// The one file of the process, opened by the first record after it was closed.
CFile& Datei()
{
    // Constructed at the first call and kept until the process ends, so writing, closing and the
    // open query all act on the same file state.
    static CFile datei;
    return datei;
}

// A record is built in one string: the solver hands every profile over, and each is recorded.
void HaengeZahlAn(std::string& s, double d)
{
    // As "%.15G" writes it: the shortest of the fixed and exponent forms at 15 digits, in capitals.
    char puffer[32];
    // 15 significant digits with sign, point and exponent need fewer than 32 characters. to_chars
    // ignores the locale, so the decimal separator is always a point; 1e20 becomes 1E+20.
    const auto [pEnde, fehler] = std::to_chars(puffer, puffer + sizeof puffer, d, std::chars_format::general, 15);
    for (const char* p = puffer; fehler == std::errc() && p != pEnde; ++p)
        s += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

void HaengeGradAn(std::string& s, double dRadiant)
{
    // A quarter of pi, for example, is written as 45.
    HaengeZahlAn(s, dRadiant / 3.141592653589793 * 180.0);
}

void HaengePunktAn(std::string& s, const CPunkt& p)
{
    s += '(';
    HaengeZahlAn(s, p.x);
    s += ", ";
    HaengeZahlAn(s, p.y);
    s += ", ";
    HaengeZahlAn(s, p.z);
    s += ')';
}

std::string Name(const CKennungsObject* pKennung)
{
    // Record functions may therefore pass a null identity; the headline still gets a readable
    // name.
    if (pKennung == nullptr)
        return "Keine Kennung";
    CString strName;
    pKennung->GetBezeichnung(strName);
    return std::string(strName.GetString(), static_cast<std::size_t>(strName.GetLength()));
}

std::string AbschnittsKennung(const C3DProfil& profil, int i)
{
    // Edges count from 1. A null edge gets the same text as an edge without identity, so the
    // headline also works for a curve that returns no first edge.
    const CProfilKurvenKante* pKante = profil.GetKurve()->GetKante(i);
    return Name(pKante ? pKante->GetKennung() : nullptr);
}

std::string Kopf(const char* pszArt, const std::string& strName)
{
    return std::string("--- ") + pszArt + " (" + strName + ")\r\n";
}

void ProfilBlock(std::string& s, const C3DProfil& profil)
{
    s += "Profildaten:\r\nAnsatzpunkt: ";
    HaengePunktAn(s, profil.GetBasis());
    s += "\r\nGrundvektor: ";
    HaengePunktAn(s, profil.GetRichtung());
    s += "\r\n";
    const CProfilKurve& kurve = *profil.GetKurve();
    const int n = kurve.GetAnzahlKanten();
    for (int i = 1; i <= n; ++i)
    {
        // Edge i is written with point i, so three edges give points 1 to 3 and no fourth. A null
        // point is replaced by a default one, keeping one line per edge.
        const CPunkt* pStart = kurve.GetPunkt(i);
        const CPunkt start = pStart ? *pStart : CPunkt();
        s += "Abschnitt " + std::to_string(i) + " (" + AbschnittsKennung(profil, i) + "): (";
        HaengeZahlAn(s, start.x);
        s += ", ";
        HaengeZahlAn(s, start.y);
        s += ")\r\n";
    }
}

void GrundwinkelZeile(std::string& s, double dGrundwinkel, double dUeberstand)
{
    s += "Grundwinkel: ";
    HaengeGradAn(s, dGrundwinkel);
    s += "    Überstand: ";
    HaengeZahlAn(s, dUeberstand);
    s += "\r\n";
}

// Opens the file when none is open and writes the record at once.
void Schreibe(const std::string& strSatz)
{
    // An open file is reused and the record follows the previous one. After a failed open the file
    // stays closed, so the next record tries again.
    CFile& datei = Datei();
    if (!datei.IsOpen())
    {
        // The folder is asked for only when a file is about to be opened; a different installed
        // CAMDump takes effect after Schliesse. An empty folder gets no slash, which would
        // otherwise turn the bare file name into a path at the root.
        CString strPfad = CAMDump::Get().GetOrdner();
        if (!strPfad.IsEmpty() && strPfad[strPfad.GetLength() - 1] != '/')
            strPfad += "/";
        strPfad += CAMDump::kDateiName;
        // Never through a symbolic link planted in the file's place.
        if (!datei.Open(strPfad, CFile::modeCreate | CFile::modeWrite | CFile::modeNoFollow))
            return;
    }
    // A record that cannot be written is skipped like a file that cannot be opened.
    SwallowExceptions([&] { datei.Write(strSatz.data(), static_cast<UINT>(strSatz.size())); });
}
} // namespace

CString CAMDump::GetOrdner() const
{
    return AfxGetProgramStateFolder(TRUE);
}

void CAMDump::Giebel(const CPunkt& aufpunkt, double dGrundwinkel, double dUeberstand,
                     const CKennungsObject* pKennung)
{
    std::string s = Kopf("Giebelprofil", Name(pKennung));
    GrundwinkelZeile(s, dGrundwinkel, dUeberstand);
    s += "Aufpunkt: ";
    HaengePunktAn(s, aufpunkt);
    s += "\r\n";
    Schreibe(s);
}

void CAMDump::Normalprofil(const C3DProfil& profil, double dDeltaTraufe, double dUeberstand)
{
    // No identity is passed in here, so the profile's first edge names the record.
    std::string s = Kopf("Normalprofil", AbschnittsKennung(profil, 1));
    s += "Deltatraufe: ";
    HaengeGradAn(s, dDeltaTraufe);
    s += "    Überstand: ";
    HaengeZahlAn(s, dUeberstand);
    s += "\r\n";
    ProfilBlock(s, profil);
    Schreibe(s);
}

void CAMDump::Verbundprofil(const C3DProfil& profil, const CPunkt& aufpunkt, double dGrundwinkel,
                            double dUeberstand, const CKennungsObject* pKennung)
{
    std::string s = Kopf("Verbundprofil", Name(pKennung));
    GrundwinkelZeile(s, dGrundwinkel, dUeberstand);
    s += "Aufpunkt: ";
    HaengePunktAn(s, aufpunkt);
    s += "\r\n";
    ProfilBlock(s, profil);
    Schreibe(s);
}

void CAMDump::Einsatzprofil(const C3DProfil& profil, double dAnsatzhoehe)
{
    std::string s = Kopf("Einsatzprofil", AbschnittsKennung(profil, 1));
    s += "Ansatzhöhe: ";
    HaengeZahlAn(s, dAnsatzhoehe);
    s += "\r\n";
    ProfilBlock(s, profil);
    Schreibe(s);
}

void CAMDump::Schliesse()
{
    Datei().Abort();
}

BOOL CAMDump::IstOffen()
{
    return Datei().IsOpen();
}
