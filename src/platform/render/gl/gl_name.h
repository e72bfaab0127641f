#pragma once

#include <GLES3/gl3.h>

namespace kiln {

/// Owns an OpenGL object. Assets may be dropped on any thread and after the context has gone, so the object is not
/// deleted here but at the end of the frame.
class GlName {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlName(Generate generate, Delete remove) : m_Delete(remove) { generate(1, &m_Name); }
    GlName(const GlName&) = delete;
    ~GlName();

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
    Delete m_Delete;
};

}  // namespace kiln
