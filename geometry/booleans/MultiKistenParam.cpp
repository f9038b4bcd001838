#include "geometry/booleans/MultiKistenParam.h"

namespace
{
// No extra rotation, as an explicit identity, as making the first frame leaves it.
const CAffineAbbildung& KeineDrehung()
{
    __attribute__((tls_model("initial-exec"))) thread_local const CAffineAbbildung keine = []
    {
        CAffineAbbildung identitaet;
        identitaet.EnsureMatrix();
        return identitaet;
    }();
    return keine;
}
} // namespace

MultiKistenParam::MultiKistenParam()
{
    // A room lent again was emptied by the block before it, which leaves the inside marks and the
    // rotation of its last frame.
    for (std::vector<unsigned char>& innen : m_innen)
        innen.clear();
    m_zusatzDrehung.Zuweisen(KeineDrehung());
}

MultiKistenParam::~MultiKistenParam()
{
    Reset();
}

void MultiKistenParam::AllokiereKoerperFlags()
{
    for (int s = 0; s < AnzahlSets; ++s)
        m_innen[s].assign(static_cast<size_t>(m_nFlaechen[s]), 0);
}

void MultiKistenParam::Reset()
{
    for (auto& liste : m_kanten)
        liste.clear();
    m_erzeugte.clear();
    m_streifen.clear();
    m_stuecke.clear();
    m_kaesten.clear();
    m_pool.clear();
    m_kantenNachX.Leeren();
    m_bKantenNachXGefragt = false;
}

CSchnittKante2D* MultiKistenParam::Erzeuge(const CSchnittKante2D& kante)
{
    return &m_erzeugte.push_back(kante);
}
