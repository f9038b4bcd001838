// CGaupenMakro: a dormer macro file, the dormer's kind and measures without its place (header
// kind 1, flag 0; the body CGaupe::SaveMakro writes), written through the macro base so that a
// file in the path's place is replaced only by a complete new one and a read-only one not at all.
#pragma once

#include "core/RefPointer.h"
#include "model/macros/Makro.h"

class CGaupe;

class CGaupenMakro : public CMakro
{
public:
    // The file of the dormer, which stays the caller's.
    explicit CGaupenMakro(CGaupe& gaupe) : m_pGaupe(&gaupe) {}

    int GetMakroTyp() const override { return kGaupenDatei; }
    void SaveMakro(CArchive& ar) override;
    void LoadMakro(CArchive& ar) override;
    // The roof height at the profile position the last body read put the dormer at.
    double GetBezugshoehe() const { return m_dBezugshoehe; }

    // The file-dialog filter of a dormer kind's files; IDS_TYPE_GAUPEN for kind 1000, all of them.
    static UINT GetFilter(int nArt);

private:
    CPtr<CGaupe> m_pGaupe;
    double m_dBezugshoehe = 0.0;
};

// Reads the macro file at the path onto the dormer, which must sit on its roof plane; the
// reference height is the roof height under the profile position read. FALSE for a file that
// cannot be read, is no dormer macro or is damaged in any way; never raises.
BOOL LiesGaupenMakroDatei(const CString& strPfad, CGaupe& gaupe, double& dBezugshoehe);
