// The textured, filled drawing of an area: its boundary (holes included) tessellated into triangles
// whose corners carry texture coordinates along a direction A in the area's plane and along the
// plane's axis U = n × A. The triangles go to a target: the OpenGL calls of a 3D view, or any other.
#pragma once

#include "geometry/Punkt.h"

class CFlaeche;

// How the texture lies on the area: its direction, its scales along A and U, and whether U is
// turned to point upwards.
struct STextur
{
    CPunkt A;
    double s1 = 1.0;
    double s2 = 1.0;
    BOOL bNachOben = FALSE;
};

class CTexturZiel
{
public:
    virtual ~CTexturZiel() = default;
    // A primitive of the given OpenGL kind begins; its face normal.
    virtual void Beginne(unsigned nArt, const CPunkt& normale) = 0;
    virtual void Ecke(double s, double t, const CPunkt& p) = 0;
    virtual void Beende() = 0;
};

// The OpenGL calls into the current context.
class COpenGLTexturZiel : public CTexturZiel
{
public:
    void Beginne(unsigned nArt, const CPunkt& normale) override;
    void Ecke(double s, double t, const CPunkt& p) override;
    void Beende() override;
};

// Hands the area's triangles to the target; nothing for an area without an outer boundary.
void ZeichneTexturiert(const CFlaeche& flaeche, STextur textur, CTexturZiel& ziel);
