/*
 * Passes drawing requests on to fixed-function OpenGL, keeping no state of its own: whatever is
 * set stays in the current context. A list name from GenLists is filled between NewList and
 * EndList and then replayed by CallList. Texture pictures and filters go to the texture bound
 * last, so BindTexture must come first.
 */
#include "drawings/drawing/GLAusgabe.h"

#include <GL/gl.h>

unsigned COpenGLAusgabe::GenLists()
{
    return glGenLists(1);
}

void COpenGLAusgabe::DeleteList(unsigned nListe)
{
    glDeleteLists(nListe, 1);
}

void COpenGLAusgabe::NewList(unsigned nListe)
{
    // Lists do not nest: EndList must close this one before another is begun.
    glNewList(nListe, GL_COMPILE);
}

void COpenGLAusgabe::EndList()
{
    glEndList();
}

void COpenGLAusgabe::CallList(unsigned nListe)
{
    glCallList(nListe);
}

void COpenGLAusgabe::PushMatrix()
{
    glPushMatrix();
}

void COpenGLAusgabe::PopMatrix()
{
    glPopMatrix();
}

void COpenGLAusgabe::Color4f(float r, float g, float b, float a)
{
    glColor4f(r, g, b, a);
}

void COpenGLAusgabe::ZeichneFlaeche(const CFlaeche& flaeche, const STextur& textur, const CPunkt& versatz)
{
    // The push and pop keep the offset from shifting whatever is drawn next.
    glPushMatrix();
    glTranslated(versatz.x, versatz.y, versatz.z);
    COpenGLTexturZiel ziel;
    ZeichneTexturiert(flaeche, textur, ziel);
    glPopMatrix();
}

void COpenGLAusgabe::Viewport(int x, int y, int w, int h)
{
    glViewport(x, y, w, h);
}

void COpenGLAusgabe::SetzeZustand()
{
    // With lighting on, Color4f would not colour surfaces without this.
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_NORMALIZE);
    glEnable(GL_TEXTURE_2D);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void COpenGLAusgabe::SetzeLicht()
{
    GLint nLichter = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &nLichter);
    for (GLint i = 0; i < nLichter; ++i)
        glDisable(static_cast<GLenum>(GL_LIGHT0 + i));
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat umgebung[] = {0.2F, 0.2F, 0.2F, 1.0F};
    // This sets the light model's global ambient; light 0 keeps its own values.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, umgebung);
}

void COpenGLAusgabe::Loesche(float r, float g, float b, float a)
{
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void COpenGLAusgabe::Projektion(double dLinks, double dRechts, double dUnten, double dOben, double dNah,
                                double dFern)
{
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix, so it must start from the identity.
    glLoadIdentity();
    glOrtho(dLinks, dRechts, dUnten, dOben, dNah, dFern);
    glMatrixMode(GL_MODELVIEW);
}

void COpenGLAusgabe::Drehung(double dKippGrad, double dDrehGrad)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The later call acts on points first: they turn about z, then tilt about x.
    glRotatef(static_cast<GLfloat>(-dKippGrad), 1.0F, 0.0F, 0.0F);
    glRotatef(static_cast<GLfloat>(-dDrehGrad), 0.0F, 0.0F, 1.0F);
}

void COpenGLAusgabe::Einheitsmatrix()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void COpenGLAusgabe::Beende()
{
    glFlush();
    glFinish();
}

void COpenGLAusgabe::GenTextures(int nAnzahl, unsigned* pNamen)
{
    glGenTextures(nAnzahl, pNamen);
}

void COpenGLAusgabe::BindTexture(unsigned nName)
{
    glBindTexture(GL_TEXTURE_2D, nName);
}

void COpenGLAusgabe::TexturBild(int nBreite, int nHoehe, const unsigned char* pRgb)
{
    // Rows are tightly packed: 5 pixels take 15 bytes, where the default alignment of 4 would read
    // 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, nBreite, nHoehe, 0, GL_RGB, GL_UNSIGNED_BYTE, pRgb);
    // Only level 0 is loaded, and the default minifying filter would need mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}
