#include "model/rooflayers/PfannenMakro.h"

#include "model/layers/Lattenschichten.h"
#include "model/macros/Makro.h"
#include "model/rooflayers/PFDataLage.h"

namespace
{
// The file as a macro of kind 2: its data are the global data.
class CPfannenMakroDatei : public CMakro
{
public:
    explicit CPfannenMakroDatei(PFDataGlobal* pDaten) : m_pDaten(pDaten) {}

    int GetMakroTyp() const override { return kPfannenDatei; }
    void SaveMakro(CArchive& ar) override { m_pDaten->Serialize(ar); }
    // A new object reads the data; only when the whole read succeeded and its records are of the
    // two record classes themselves does it become the data.
    void LoadMakro(CArchive& ar) override
    {
        CRefPointer<PFDataGlobal> pNeu(new PFDataGlobal);
        pNeu->Serialize(ar);
        if (pNeu->GetLatten().GetRuntimeClass() != RUNTIME_CLASS(Datensatz_Traglattung) ||
            pNeu->GetEindeckung().GetRuntimeClass() != RUNTIME_CLASS(Datensatz_Eindeckung))
            AfxThrowArchiveException(CArchiveException::badClass);
        m_pDaten = pNeu;
    }
    PFDataGlobal* GetDaten() const { return m_pDaten; }

private:
    CRefPointer<PFDataGlobal> m_pDaten;
};
} // namespace

BOOL SpeicherePfannenMakro(PFDataGlobal& daten, const CString& strPfad)
{
    const CRefPointer<CPfannenMakroDatei> pDatei(new CPfannenMakroDatei(&daten));
    return pDatei->Speichern(strPfad);
}

CRefPointer<PFDataGlobal> LiesPfannenMakro(const CString& strPfad)
{
    const CRefPointer<CPfannenMakroDatei> pDatei(new CPfannenMakroDatei(nullptr));
    const int typen[] = {CMakro::kPfannenDatei};
    const CRefPointer<CMakro> pGelesen = LeseMakroDatei(
        strPfad, typen, [&](int) -> CMakro* { return pDatei; }, TRUE);
    return pGelesen ? CRefPointer<PFDataGlobal>(pDatei->GetDaten()) : CRefPointer<PFDataGlobal>();
}
