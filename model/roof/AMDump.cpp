#include "model/roof/AMDump.h"

#include "geometry/Punkt.h"
#include "model/roof/3DProfil.h"
#include "platform/res/Library.h"
#include "values/identity/KennungsObject.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// The open file, -1 while none is.
int s_nDatei = -1;

CString Zahl(double d)
{
    CString s;
    s.Format("%.15G", d);
    return s;
}

CString Grad(double dRadiant)
{
    return Zahl(dRadiant / 3.141592653589793 * 180.0);
}

CString Punkt(const CPunkt& p)
{
    return "(" + Zahl(p.x) + ", " + Zahl(p.y) + ", " + Zahl(p.z) + ")";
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
        s += strNummer + AbschnittsKennung(profil, i) + "): (" + Zahl(start.x) + ", " + Zahl(start.y) +
             ")\r\n";
    }
    return s;
}

CString GrundwinkelZeile(double dGrundwinkel, double dUeberstand)
{
    return "Grundwinkel: " + Grad(dGrundwinkel) + "    Überstand: " + Zahl(dUeberstand) + "\r\n";
}

// Opens the file when none is open and writes the record at once.
void Schreibe(const CString& strSatz)
{
    if (s_nDatei < 0)
    {
        CString strPfad = CAMDump::Get().GetOrdner();
        if (!strPfad.IsEmpty() && strPfad[strPfad.GetLength() - 1] != '/')
            strPfad += "/";
        strPfad += CAMDump::kDateiName;
        // Never through a symbolic link planted in the file's place.
        s_nDatei = ::open(strPfad, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (s_nDatei < 0)
            return;
    }
    const char* p = strSatz;
    std::size_t nRest = static_cast<std::size_t>(strSatz.GetLength());
    while (nRest > 0)
    {
        const ssize_t n = ::write(s_nDatei, p, nRest);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        nRest -= static_cast<std::size_t>(n);
    }
}
} // namespace

CString CAMDump::GetOrdner() const
{
    return AfxGetProgramFolder();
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
             "    Überstand: " + Zahl(dUeberstand) + "\r\n" + ProfilBlock(profil));
}

void CAMDump::Verbundprofil(const C3DProfil& profil, const CPunkt& aufpunkt, double dGrundwinkel,
                            double dUeberstand, const CKennungsObject* pKennung)
{
    Schreibe(Kopf("Verbundprofil", Name(pKennung)) + GrundwinkelZeile(dGrundwinkel, dUeberstand) +
             "Aufpunkt: " + Punkt(aufpunkt) + "\r\n" + ProfilBlock(profil));
}

void CAMDump::Einsatzprofil(const C3DProfil& profil, double dAnsatzhoehe)
{
    Schreibe(Kopf("Einsatzprofil", AbschnittsKennung(profil, 1)) + "Ansatzhöhe: " + Zahl(dAnsatzhoehe) +
             "\r\n" + ProfilBlock(profil));
}

void CAMDump::Schliesse()
{
    if (s_nDatei >= 0)
        ::close(s_nDatei);
    s_nDatei = -1;
}

BOOL CAMDump::IstOffen()
{
    return s_nDatei >= 0;
}
