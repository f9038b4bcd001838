// The graphic objects the geometry kernel makes through the makers it is given: face objects for
// picking its areas, and the faces and point markers its bodies hand out. Installed when the
// library loads.
#include "geometry/areas/FlaecheZeichnung.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOPunkt.h"

namespace
{
class CFlaechenGrafikAusGO : public CFlaechenGrafik
{
public:
    explicit CFlaechenGrafikAusGO(CGOFlaeche* pFlaeche) : m_pFlaeche(pFlaeche) {}
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override
    {
        return m_pFlaeche->GetAbstand(pBereich, pPunkt, pAbstand);
    }

private:
    CRefPointer<CGOFlaeche> m_pFlaeche;
};

class CKoerperGrafikAusGO : public CKoerperGrafik
{
public:
    CGraphObj* Flaeche(CGraphObj* pKoerper, CFlaeche* pFlaeche) const override
    {
        return new CGOFlaeche(pKoerper, pFlaeche, 0);
    }
    CGraphObj* Punkt(const CGraphObj& quelle, CObjPunkt* pPunkt) const override
    {
        return new CGOPunkt(quelle, pPunkt, CGOPunkt::kArtGesammelt);
    }
};

const CKoerperGrafikAusGO g_koerperGrafik;

const bool g_bInstalliert = []
{
    SetFlaechenGrafikFabrik(
        [](int nStift, int nLayer, CFlaeche* pFlaeche, void* pDaten) -> CFlaechenGrafik*
        {
            return new CFlaechenGrafikAusGO(
                new CGOFlaeche(static_cast<WORD>(nStift), static_cast<WORD>(nLayer), pFlaeche, pDaten));
        });
    CKoerperGrafik::Install(&g_koerperGrafik);
    return true;
}();
} // namespace
