#pragma once

namespace Tovra {

/// Owns one object of the GL context. It reads as empty once that context is gone, so an asset that
/// outlives a context is uploaded again by the next one, and one that was never drawn needs none.
class GpuObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    explicit GpuObject(Kind kind) : kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Release(); }

    bool Exists() const;
    /// The object's GL name; the object is made on first use.
    unsigned Name();
    void Release();

    /// Tells every owner that the context has gone, and its objects with it.
    static void ForgetAll();

private:
    Kind kind;
    unsigned name = 0;
    unsigned context = 0;
};

}  // namespace Tovra
