#include "model/roof/AMDump.h"

#include "core/SwallowExceptions.h"
#include "geometry/Punkt.h"
#include "model/roof/3DProfil.h"
#include "platform/base/File.h"
#include "platform/base/Profile.h"
#include "values/identity/KennungsObject.h"

namespace
{
// The one file of the process, opened by the first record after it was closed.
CFile& Datei()
{
    static CFile datei;
    return datei;
}

CString ZahlText(double d)
{
    CString s;
    s.Format("%.15G", d);
    return s;
}

CString Grad(double dRadiant)
{
    return ZahlText(dRadiant / 3.141592653589793 * 180.0);
}

CString Punkt(const CPunkt& p)
{
    return "(" + ZahlText(p.x) + ", " + ZahlText(p.y) + ", " + ZahlText(p.z) + ")";
}

CString Name(const CKennungsObject* pKennung)
{
    if (pKennung == nullptr)
        return "Keine Kennung";
    CString strName;
    pKennung->GetBezeichnung(strName);
    return strName;
}

CString Kopf(LPCTSTR lpszArt, const CString& strName)
{
    return CString("--- ") + lpszArt + " (" + strName + ")\r\n";
}

CString AbschnittsKennung(const C3DProfil& profil, int i)
{
    const CProfilKurvenKante* pKante = profil.GetKurve()->GetKante(i);
    return Name(pKante ? pKante->GetKennung() : nullptr);
}

CString ProfilBlock(const C3DProfil& profil)
{
    CString s = "Profildaten:\r\nAnsatzpunkt: " + Punkt(profil.GetBasis()) +
                "\r\nGrundvektor: " + Punkt(profil.GetRichtung()) + "\r\n";
    const CProfilKurve& kurve = *profil.GetKurve();
    const int n = kurve.GetAnzahlKanten();
    for (int i = 1; i <= n; ++i)
    {
        const CPunkt* pStart = kurve.GetPunkt(i);
        const CPunkt start = pStart ? *pStart : CPunkt();
        CString strNummer;
        strNummer.Format("Abschnitt %u (", static_cast<unsigned>(i));
        s += strNummer + AbschnittsKennung(profil, i) + "): (" + ZahlText(start.x) + ", " +
             ZahlText(start.y) + ")\r\n";
    }
    return s;
}

CString GrundwinkelZeile(double dGrundwinkel, double dUeberstand)
{
    return "Grundwinkel: " + Grad(dGrundwinkel) + "    Überstand: " + ZahlText(dUeberstand) + "\r\n";
}

// Opens the file when none is open and writes the record at once.
void Schreibe(const CString& strSatz)
{
    CFile& datei = Datei();
    if (!datei.IsOpen())
    {
        CString strPfad = CAMDump::Get().GetOrdner();
        if (!strPfad.IsEmpty() && strPfad[strPfad.GetLength() - 1] != '/')
            strPfad += "/";
        strPfad += CAMDump::kDateiName;
        // Never through a symbolic link planted in the file's place.
        if (!datei.Open(strPfad, CFile::modeCreate | CFile::modeWrite | CFile::modeNoFollow))
            return;
    }
    // A record that cannot be written is skipped like a file that cannot be opened.
    SwallowExceptions([&] { datei.Write(strSatz.GetString(), static_cast<UINT>(strSatz.GetLength())); });
}
} // namespace

CString CAMDump::GetOrdner() const
{
    return AfxGetProgramStateFolder(TRUE);
}

void CAMDump::Giebel(const CPunkt& aufpunkt, double dGrundwinkel, double dUeberstand,
                     const CKennungsObject* pKennung)
{
    Schreibe(Kopf("Giebelprofil", Name(pKennung)) + GrundwinkelZeile(dGrundwinkel, dUeberstand) +
             "Aufpunkt: " + Punkt(aufpunkt) + "\r\n");
}

void CAMDump::Normalprofil(const C3DProfil& profil, double dDeltaTraufe, double dUeberstand)
{
    Schreibe(Kopf("Normalprofil", AbschnittsKennung(profil, 1)) + "Deltatraufe: " + Grad(dDeltaTraufe) +
             "    Überstand: " + ZahlText(dUeberstand) + "\r\n" + ProfilBlock(profil));
}

void CAMDump::Verbundprofil(const C3DProfil& profil, const CPunkt& aufpunkt, double dGrundwinkel,
                            double dUeberstand, const CKennungsObject* pKennung)
{
    Schreibe(Kopf("Verbundprofil", Name(pKennung)) + GrundwinkelZeile(dGrundwinkel, dUeberstand) +
             "Aufpunkt: " + Punkt(aufpunkt) + "\r\n" + ProfilBlock(profil));
}

void CAMDump::Einsatzprofil(const C3DProfil& profil, double dAnsatzhoehe)
{
    Schreibe(Kopf("Einsatzprofil", AbschnittsKennung(profil, 1)) + "Ansatzhöhe: " + ZahlText(dAnsatzhoehe) +
             "\r\n" + ProfilBlock(profil));
}

void CAMDump::Schliesse()
{
    Datei().Abort();
}

BOOL CAMDump::IstOffen()
{
    return Datei().IsOpen();
}
