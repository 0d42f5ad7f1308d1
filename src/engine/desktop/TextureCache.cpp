/*
 * Turns engine textures into GL texture names and keeps them until their owners die. Get sorts a
 * texture into one of three stores: render targets, pictures made in memory, and files shared by
 * name. The first two are keyed by address and paired with a weak pointer, because a freed address
 * can be handed to a new texture. Framebuffer builds a target on demand, and both Get and
 * Generation go through it, so asking for either can create GL objects. Collect and the destructor
 * delete GL names, so they need the GL context to be current.
 */
#include "engine/desktop/TextureCache.h"

#include <stb_image.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/desktop/GL.h"

namespace Engine::Desktop {

TextureCache::~TextureCache() {
    // An entry without a framebuffer owns no GL objects. A target without depth holds 0 in depth,
    // which glDeleteRenderbuffers ignores.
    for (auto& [key, e] : entries_) {
        if (e.framebuffer) {
            glDeleteFramebuffers(1, &e.framebuffer);
            glDeleteTextures(1, &e.texture);
            glDeleteRenderbuffers(1, &e.depth);
        }
    }
    for (auto& [name, t] : files_) glDeleteTextures(1, &t);
    for (auto& [key, e] : made_pictures_) glDeleteTextures(1, &e.second);
}

unsigned TextureCache::LoadPng(const std::string& file, int* width, int* height) {
    int w = 0, h = 0, n = 0;
    // The flip is a global setting of stb_image and is set before the load, so the first row
    // uploaded is the bottom one, as GL counts v upwards.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!pixels) return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Unpack alignment is state of the GL context, so it is set here rather than assumed: the rows
    // follow each other without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
    if (width) *width = w;
    if (height) *height = h;
    return t;
}

unsigned TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return 0;
    // Both casts come before the lookup by name: render targets and made pictures have their
    // pixels elsewhere and must not be searched for as files.
    if (auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        Framebuffer(target);
        return entries_[texture.get()].texture;
    }
    if (auto picture = std::dynamic_pointer_cast<PixelTexture>(texture)) {
        auto& e = made_pictures_[texture.get()];
        // A live weak pointer proves the entry belongs to this texture and not to a dead one that
        // had the same address. While it lives, the picture is uploaded once and reused.
        if (e.second && !e.first.expired()) return e.second;
        if (e.second) glDeleteTextures(1, &e.second);
        e.first = texture;
        size_t need = size_t(picture->width()) * size_t(picture->height()) * 4;
        // The upload reads width × height × 4 bytes, so a buffer of another size would be read
        // past its end or shown skewed. A 2 × 2 picture needs 16 bytes. The stored 0 makes the
        // next Get try again.
        if (picture->pixels().size() != need) return e.second = 0;
        glGenTextures(1, &e.second);
        glBindTexture(GL_TEXTURE_2D, e.second);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width(), picture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture->pixels().data());
        // No mipmaps are made here, and GL's default minifying filter wants them; without this
        // line the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return e.second;
    }
    // Pictures are shared by name: every atlas object of one name shows the same file.
    auto it = files_.find(texture->name());
    if (it != files_.end()) return it->second;
    std::string file = (Application::resourcesPath() / "Textures" / (texture->name() + ".png")).string();
    unsigned t = LoadPng(file);
    if (!t) Debug::LogWarning("Desktop: no picture for texture " + texture->name());
    // A failed load is stored as 0 too, so a missing file is looked for and warned about once, not
    // in each frame.
    files_[texture->name()] = t;
    return t;
}

unsigned TextureCache::Framebuffer(const std::shared_ptr<RenderTexture>& target) {
    Entry& e = entries_[target.get()];
    if (e.framebuffer && !e.owner.expired()) return e.framebuffer;
    // The old owner is gone but its address is in use again: its GL objects are freed before the
    // entry is reset, or their names would be lost.
    if (e.framebuffer) {
        glDeleteFramebuffers(1, &e.framebuffer);
        glDeleteTextures(1, &e.texture);
        glDeleteRenderbuffers(1, &e.depth);
        e = {};
    }
    e.owner = target;
    // The counter is raised before it is used, so a made framebuffer has a generation of at least
    // 1 and 0 stays free for "none".
    e.generation = ++made_;
    // A target of zero or negative size gets one pixel, since a framebuffer needs an attachment
    // with some area to be complete.
    int w = target->width() > 0 ? target->width() : 1, h = target->height() > 0 ? target->height() : 1;
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &e.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
    if (target->depth() > 0) {
        glGenRenderbuffers(1, &e.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    }
    // Storage given without data has undefined contents, so the new target is cleared to
    // transparent before it can be sampled.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Making a target leaves framebuffer 0 bound, whatever was bound before; a caller that is
    // drawing elsewhere must bind its own again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return e.framebuffer;
}

uint64_t TextureCache::Generation(const std::shared_ptr<RenderTexture>& target) {
    if (!target) return 0;
    Framebuffer(target);
    return entries_[target.get()].generation;
}

void TextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            glDeleteFramebuffers(1, &it->second.framebuffer);
            glDeleteTextures(1, &it->second.texture);
            if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
            // erase hands back the next iterator, so the loop steps forward by itself only when it
            // keeps an entry.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = made_pictures_.begin(); it != made_pictures_.end();) {
        if (it->second.first.expired()) {
            if (it->second.second) glDeleteTextures(1, &it->second.second);
            it = made_pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::Desktop
