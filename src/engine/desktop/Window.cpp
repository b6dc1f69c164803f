/*
 * Draws draw lists with SDL's renderer, on the screen or into an image. A frame whose resolution
 * equals the window's is drawn straight to it; any other goes through a target texture that is
 * then scaled into the viewport. Capturing and waiting for the graphics card use the same target
 * and read pixels back from it. Images become textures when first drawn and stay cached by id
 * until the image is gone.
 */
#include "engine/desktop/Window.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <SDL.h>

#include "engine/base/CHandle.h"
#include "engine/draw/DrawList.h"

namespace Tovrenix {
namespace {

using Texture = CHandle<SDL_Texture, SDL_DestroyTexture>;

// `Draw` passes these vertices to SDL by a cast. This checks the size only, so the order and types
// of the fields must be kept equal by hand.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

// The hints come before the start because SDL picks its video driver there. If the start fails the
// constructor throws, and the destructor does not run, so only a successful start is undone.
struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Otherwise SDL would report each touch a second time as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front is not passed on as input.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Rounds the edges, not the size, so that rectangles sharing an edge meet without a gap: 0.4 to
// 10.6 becomes 0 to 11, and a neighbour from 10.6 starts at 11.
SDL_Rect ToPixels(const Rect& rect) {
    const int left = std::lround(rect.origin.x), top = std::lround(rect.origin.y);
    return {left, top, int(std::lround(rect.End().x)) - left, int(std::lround(rect.End().y)) - top};
}

}  // namespace

struct Window::State {
    struct Upload {
        // Weak, so that the cache does not keep an image alive; its expiry tells `Draw` to drop
        // the texture.
        std::weak_ptr<const Image> image;
        Texture texture;
    };

    // Members are destroyed in reverse order: the textures before their renderer, then the window,
    // and the video system last. Keep this order.
    VideoSystem video;
    CHandle<SDL_Window, SDL_DestroyWindow> window;
    CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::unordered_map<std::uint64_t, Upload> uploads;
    /// Where frames are drawn whose resolution is not the window's.
    Texture target;
    PixelSize targetSize;

    explicit State(bool offscreen) : video(offscreen) {}

    SDL_Texture* TextureOf(const Image& image) {
        // Makes an empty entry for a new id. If the image has no pixels to give, the entry stays
        // empty, the batch is drawn without a texture, and the next `Draw` sweeps the entry out.
        Upload& upload = uploads[image.Id()];
        if (!upload.texture) {
            const std::shared_ptr<const Image> pixels = image.Unpacked();
            if (!pixels) return nullptr;
            const PixelSize size = image.Size();
            upload.image = image.weak_from_this();
            // Pixels are uploaded once for each id, so changing an image after it was drawn does
            // not change what is shown.
            upload.texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, size.width, size.height));
            SDL_UpdateTexture(upload.texture.get(), nullptr, &pixels->At(0, 0), size.width * sizeof(Pixel));
        }
        return upload.texture.get();
    }

    void Clear() {
        SDL_SetRenderDrawColor(renderer.get(), 0x0B, 0x0A, 0x18, 0xFF);
        SDL_RenderClear(renderer.get());
    }

    void Draw(const DrawList& frame) {
        std::erase_if(uploads, [](const auto& entry) { return entry.second.image.expired(); });
        Clear();
        for (std::size_t i = 0; i < frame.Batches().size(); ++i) {
            const DrawList::Batch& batch = frame.Batches()[i];
            const SDL_Rect clip = ToPixels(batch.clip);
            if (SDL_RectEmpty(&clip)) continue;
            SDL_RenderSetClipRect(renderer.get(), &clip);

            const SDL_BlendMode blend = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            SDL_Texture* texture = batch.image ? TextureOf(*batch.image) : nullptr;
            // SDL blends textured geometry by the texture's mode and plain geometry by the
            // renderer's, so the mode is set where it counts.
            texture ? SDL_SetTextureBlendMode(texture, blend)
                    : SDL_SetRenderDrawBlendMode(renderer.get(), blend);
            const auto vertices = frame.VerticesOf(i);
            const auto indices = frame.IndicesOf(i);
            SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                               vertices.size(), indices.data(), indices.size());
        }
        // The clip outlasts the loop and would cut later drawing to the last batch's area.
        SDL_RenderSetClipRect(renderer.get(), nullptr);
    }

    /// Draws into `target`, and copies `area` of the result to `pixels` when those are given.
    bool DrawToTarget(const DrawList& frame, const SDL_Rect* area = nullptr, Pixel* pixels = nullptr) {
        // The size is stored even if the texture cannot be made, so a failure is not tried again
        // until the resolution changes.
        if (targetSize != frame.Resolution()) {
            targetSize = frame.Resolution();
            target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           targetSize.width, targetSize.height));
        }
        if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) return false;
        Draw(frame);
        // Reads from the current target, so it must come before the switch back to the window. The
        // row length is that of a full frame, whatever the area.
        const bool read = !pixels || SDL_RenderReadPixels(renderer.get(), area, SDL_PIXELFORMAT_RGBA32,
                                                          pixels, targetSize.width * sizeof(Pixel)) == 0;
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return read;
    }
};

Window::Window(const Options& options) : state(std::make_unique<State>(options.offscreen)) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.offscreen ? SDL_WINDOW_HIDDEN : 0);
    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.size.width, options.size.height,
                                         flags));
    // A failed window leaves the renderer empty too, so the one check below catches both failures
    // while SDL still holds the message.
    if (state->window)
        state->renderer.reset(
            SDL_CreateRenderer(Native(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!state->renderer) throw std::runtime_error(SDL_GetError());
}

Window::~Window() = default;

void Window::Present(const DrawList& frame, const Rect& viewport) {
    if (frame.Resolution() == DrawableSize()) {
        state->Draw(frame);
    } else if (state->DrawToTarget(frame)) {
        const SDL_Rect area = ToPixels(viewport);
        // Paints the borders that the viewport leaves free.
        state->Clear();
        SDL_RenderCopy(state->renderer.get(), state->target.get(), nullptr, &area);
    }
    SDL_RenderPresent(state->renderer.get());
}

std::shared_ptr<Image> Window::Capture(const DrawList& frame) {
    auto image = std::make_shared<Image>(frame.Resolution());
    return state->DrawToTarget(frame, nullptr, &image->At(0, 0)) ? image : nullptr;
}

void Window::DrawAndFinish(const DrawList& frame) {
    // Reading one pixel back is the portable way to wait for the graphics card.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    state->DrawToTarget(frame, &corner, &pixel);
}

void Window::SetIcon(const Image& icon) {
    const PixelSize size = icon.Size();
    // The surface borrows the icon's pixels rather than copying them, at 4 bytes a pixel. SDL
    // makes its own copy for the window, so both may go after the call.
    const CHandle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&icon.At(0, 0)), size.width, size.height, 32,
                                           size.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(Native(), surface.get());
}

// In pixels, not window units: at a scale of 2, a window of 540 by 960 gives 1080 by 1920.
PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(state->renderer.get(), &size.width, &size.height);
    return size;
}

GraphicsDevice Window::Graphics() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer.get(), &info);
    // Without a current GL context the renderer uses another API, and only its name is known.
    if (!SDL_GL_GetCurrentContext()) return {.name = info.name};

    // The game links no GL library, so its names are spelled out here.
    enum : unsigned { Vendor = 0x1F00, Renderer = 0x1F01, Version = 0x1F02, VideoKilobytes = 0x9047 };
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const auto getInteger =
        reinterpret_cast<void (*)(unsigned, int*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    const auto text = [getString](unsigned name) {
        const char* value = getString ? getString(name) : nullptr;
        return value ? value : "";
    };
    // Stays 0 where the driver lacks the extension, since asking would then be a GL error. 8388608
    // KB comes out as 8192 MB.
    int kilobytes = 0;
    if (getInteger && SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info"))
        getInteger(VideoKilobytes, &kilobytes);
    return {text(Renderer), text(Vendor), text(Version), kilobytes / 1024};
}

int Window::MaxTextureSize() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer.get(), &info);
    return info.max_texture_width;
}

SDL_Window* Window::Native() const {
    return state->window.get();
}

}  // namespace Tovrenix
