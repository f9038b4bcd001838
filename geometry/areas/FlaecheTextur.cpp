#include "geometry/areas/FlaecheTextur.h"

#include "geometry/areas/FlaecheAusdehnung.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <deque>
#include <memory>

namespace
{
struct Vertex
{
    GLdouble xyz[3];
    double s;
    double t;
};

// What the tessellator's callbacks need: the target, the face normal and room for the vertices
// that the tessellator makes where boundaries cross. A deque keeps every vertex where it is.
struct Tessellation
{
    CTexturZiel& ziel;
    CPunkt normale;
    std::deque<Vertex> vertices;
};

void Beginn(GLenum nArt, void* pDaten)
{
    auto* t = static_cast<Tessellation*>(pDaten);
    t->ziel.Beginne(nArt, t->normale);
}

void Eckpunkt(void* pVertex, void* pDaten)
{
    const auto* v = static_cast<const Vertex*>(pVertex);
    static_cast<Tessellation*>(pDaten)->ziel.Ecke(v->s, v->t, CPunkt(v->xyz[0], v->xyz[1], v->xyz[2]));
}

void Ende(void* pDaten)
{
    static_cast<Tessellation*>(pDaten)->ziel.Beende();
}

void Verbinde(GLdouble xyz[3], void* quellen[4], GLfloat gewichte[4], void** ppNeu, void* pDaten)
{
    Vertex v{{xyz[0], xyz[1], xyz[2]}, 0.0, 0.0};
    for (int i = 0; i < 4; ++i)
        if (const auto* q = static_cast<const Vertex*>(quellen[i]))
        {
            v.s += gewichte[i] * q->s;
            v.t += gewichte[i] * q->t;
        }
    auto* t = static_cast<Tessellation*>(pDaten);
    t->vertices.push_back(v);
    *ppNeu = &t->vertices.back();
}

// Asking for edge flags makes the tessellator hand out separate triangles only.
void Kantenflag(GLboolean, void*) {}

void Fehler(GLenum, void*) {}

struct TessLoeschen
{
    void operator()(GLUtesselator* p) const { gluDeleteTess(p); }
};

template <class F> _GLUfuncptr Rueckruf(F* f)
{
    return reinterpret_cast<_GLUfuncptr>(f);
}
} // namespace

void COpenGLTexturZiel::Beginne(unsigned nArt, const CPunkt& normale)
{
    glBegin(nArt);
    glNormal3d(normale.x, normale.y, normale.z);
}

void COpenGLTexturZiel::Ecke(double s, double t, const CPunkt& p)
{
    glTexCoord2d(s, t);
    glVertex3d(p.x, p.y, p.z);
}

void COpenGLTexturZiel::Beende()
{
    glEnd();
}

void ZeichneTexturiert(const CFlaeche& flaeche, STextur textur, CTexturZiel& ziel)
{
    const CKurve* pAussen = flaeche.GetAussenKurve();
    if (pAussen == nullptr || pAussen->GetAnzahlKanten() == 0)
        return;
    const CPunkt& n = *flaeche.GetNormale();
    CPunkt A = textur.A;
    CPunkt U = n.Kreuzprodukt(A);
    if (textur.bNachOben && U.z < 0.0)
        U = -U;
    for (const CPunkt& ersatz : {CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1)})
    {
        if (U.Betrag() >= GeoEps())
            break;
        A = ersatz;
        U = n.Kreuzprodukt(A);
    }
    double a0 = 0.0, u0 = 0.0, dMax = 0.0;
    GetFlaechenAusdehnung(flaeche, A, a0, dMax);
    GetFlaechenAusdehnung(flaeche, U, u0, dMax);

    Tessellation t{ziel, n, {}};
    const std::unique_ptr<GLUtesselator, TessLoeschen> tess(gluNewTess());
    if (!tess)
        return;
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, Rueckruf(&Beginn));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, Rueckruf(&Eckpunkt));
    gluTessCallback(tess.get(), GLU_TESS_END_DATA, Rueckruf(&Ende));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, Rueckruf(&Verbinde));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, Rueckruf(&Kantenflag));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, Rueckruf(&Fehler));
    gluTessNormal(tess.get(), n.x, n.y, n.z);
    // Every vertex is passed; the deque keeps them in place while the tessellator holds them.
    gluTessBeginPolygon(tess.get(), &t);
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = flaeche.GetKurve(k);
        if (pKurve == nullptr)
            continue;
        gluTessBeginContour(tess.get());
        FuerJedeEcke(*pKurve,
                     [&](const CPunkt& X)
                     {
                         t.vertices.push_back({{X.x, X.y, X.z},
                                               (X.Skalarprodukt(A) - a0) * textur.s1 * 3.0,
                                               (X.Skalarprodukt(U) - u0) * textur.s2 * 3.0});
                         Vertex& v = t.vertices.back();
                         gluTessVertex(tess.get(), v.xyz, &v);
                     });
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
}
