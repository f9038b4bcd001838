// CAMDump: the plain-text record of every plane profile handed to a roof intersection, the file
// AM_DUMP.DAT in the user's state folder (AfxGetProgramStateFolder), so that a failed roof can be
// reproduced. The one file of the
// process is created (an existing one emptied) by the first record after it was closed, takes one
// record per add operation with CR LF line ends and is written through at once. A file that
// cannot be opened (an unwritable folder, a symbolic link in its place) is skipped silently.
// Installable so that tests write into a folder of their own.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class C3DProfil;
class CKennungsObject;
class CPunkt;

class CAMDump : public CInstallierbar<CAMDump>
{
public:
    static constexpr LPCTSTR kDateiName = "AM_DUMP.DAT";

    virtual ~CAMDump() = default;
    // The folder of the file; the user's state folder, made when missing.
    virtual CString GetOrdner() const;

    // The records of the four add operations; angles in radians, written in degrees.
    static void Giebel(const CPunkt& aufpunkt, double dGrundwinkel, double dUeberstand,
                       const CKennungsObject* pKennung);
    static void Normalprofil(const C3DProfil& profil, double dDeltaTraufe, double dUeberstand);
    static void Verbundprofil(const C3DProfil& profil, const CPunkt& aufpunkt, double dGrundwinkel,
                              double dUeberstand, const CKennungsObject* pKennung);
    static void Einsatzprofil(const C3DProfil& profil, double dAnsatzhoehe);
    // Closes the file; the next record starts a new one.
    static void Schliesse();
    static BOOL IstOffen();
};
