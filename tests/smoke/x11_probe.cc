// Small X11 probe for the smoke test: finds a top-level window by the start of its title,
// checks that its picture is not blank (and saves it as a PNG), and asks it to close the way a
// window manager's close button does (WM_DELETE_WINDOW).
//
//   x11_probe find <title-prefix> <timeout-ms>   prints the window id
//   x11_probe find-ending <title-end> <timeout-ms>  the same for a window whose title ends so
//   x11_probe name <id>                          prints the title (UTF-8)
//   x11_probe shot <id> <file.png|file.ppm>      exit 0 when the picture is not blank; what
//                                                other windows cover comes out black (the
//                                                server keeps no picture of it), so a window
//                                                lying under another shows black, not unpainted
//   x11_probe close <id>
//   x11_probe root                               prints the root window's id (whole-screen shots)
//   x11_probe popup <timeout-ms>                 prints the id of an open pop-up menu (0: look once)
//   x11_probe settled <id> <timeout-ms>          exit 0 once the picture stops changing
//   x11_probe windows                            the shown top-level windows a window manager
//                                                would handle (no pop-ups): id and title, a line each
//   x11_probe cover <id> [x y width height]      lays a magenta window of its own over the window
//                                                (or that part of it) and takes it away again, as
//                                                another window passing over would: the window
//                                                must paint what was covered again
//   x11_probe cursor                             the cursor the pointer shows now: its size, hot
//                                                spot and a hash of its pixels (one picture, one
//                                                line), then the server's serial and name for it
//                                                (the name is empty without a cursor theme)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Title(Display* d, Window w) {
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

// A shown window at least `least` pixels each way whose title starts (or, with atEnd, ends) with
// the text.
Window Find(Display* d, Window w, const std::string& text, int least = 101, bool atEnd = false) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && a.width >= least && a.height >= least) {
    std::string t = Title(d, w);
    if (t.size() >= text.size() && t.compare(atEnd ? t.size() - text.size() : 0, text.size(), text) == 0) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = Find(d, children[i], text, least, atEnd);
  if (children) XFree(children);
  return found;
}

uint32_t Crc(const unsigned char* p, size_t n, uint32_t c = 0xFFFFFFFFu) {
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c;
}

void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  auto u32 = [&](uint32_t v) { for (int i = 3; i >= 0; --i) out.push_back((v >> (8 * i)) & 255); };
  u32(static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  u32(Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

// An RGB PNG with stored (uncompressed) deflate blocks: no library needed.
bool WritePng(const char* path, int w, int h, const std::vector<unsigned char>& rgb) {
  std::vector<unsigned char> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + static_cast<long>(y) * w * 3, rgb.begin() + static_cast<long>(y + 1) * w * 3);
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
  for (size_t i = 0; i < raw.size(); i += 65535) {
    size_t n = std::min<size_t>(65535, raw.size() - i);
    z.push_back(i + n == raw.size() ? 1 : 0);
    z.push_back(n & 255);
    z.push_back(n >> 8);
    z.push_back(~n & 255);
    z.push_back((~n >> 8) & 255);
    z.insert(z.end(), raw.begin() + static_cast<long>(i), raw.begin() + static_cast<long>(i + n));
  }
  uint32_t adler = (b << 16) | a;
  for (int i = 3; i >= 0; --i) z.push_back((adler >> (8 * i)) & 255);
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> ihdr;
  for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
    for (int i = 3; i >= 0; --i) ihdr.push_back((v >> (8 * i)) & 255);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  return std::fclose(f) == 0 && ok;
}

// A binary PPM, for scripts that read pixels without an image library.
bool WritePpm(const char* path, int w, int h, const std::vector<unsigned char>& rgb) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", w, h);
  bool ok = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
  return std::fclose(f) == 0 && ok;
}

// Windows come and go while the tree is walked: a request about one that is gone fails
// quietly instead of ending the probe.
bool requestFailed = false;
int IgnoreError(Display*, XErrorEvent*) {
  requestFailed = true;
  return 0;
}

// Holds the exit until the server has handled every request sent: a request still in flight
// when the connection closes can be lost on a busy server.
struct SyncedConnection {
  Display* d;
  ~SyncedConnection() {
    XSync(d, False);
    XCloseDisplay(d);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc >= 2 ? argv[1] : "";
  if (argc < 2 || (argc < 3 && first != "root" && first != "windows" && first != "cursor")) return 2;
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  SyncedConnection connection{d};
  std::string cmd = argv[1];
  if (cmd == "root") {
    std::printf("%lu\n", static_cast<unsigned long>(DefaultRootWindow(d)));
    return 0;
  }
  // cursor: the picture compared, not the serial: a toolkit may make a new cursor of the same
  // picture, and a cursor made from the core font has no name.
  if (cmd == "cursor") {
    int event, error;
    if (!XFixesQueryExtension(d, &event, &error)) return 1;
    XFixesCursorImage* image = XFixesGetCursorImage(d);
    if (!image) return 1;
    std::vector<unsigned char> argb;
    for (size_t i = 0; i < static_cast<size_t>(image->width) * image->height; ++i)
      for (int k = 0; k < 4; ++k) argb.push_back((image->pixels[i] >> (8 * k)) & 255);
    std::string name;
    if (image->atom != None) {
      if (char* atomName = XGetAtomName(d, image->atom)) {
        name = atomName;
        XFree(atomName);
      }
    }
    std::printf("%dx%d+%d+%d %08x %lu %s\n", image->width, image->height, image->xhot, image->yhot,
                Crc(argb.data(), argb.size()), image->cursor_serial, name.c_str());
    XFree(image);
    return 0;
  }
  // windows: a question the toolkit shows of its own, which a test cannot find by a title it
  // knows, shows up here (the server runs no window manager: top-level windows are the root's
  // children).
  if (cmd == "windows") {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 1;
    for (unsigned int i = 0; i < n; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && !a.override_redirect &&
          a.width > 1 && a.height > 1)
        std::printf("%lu %s\n", static_cast<unsigned long>(children[i]), Title(d, children[i]).c_str());
    }
    if (children) XFree(children);
    return 0;
  }
  // find <title prefix> <timeout-ms>: a shown window over 100 x 100 pixels; find-ending: the
  // same by the end of the title; dialog: by the prefix, for windows of any size (a message box
  // can be lower than 100 pixels).
  if ((cmd == "find" || cmd == "find-ending" || cmd == "dialog") && argc >= 4) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[3]));
    while (std::chrono::steady_clock::now() < until) {
      Window w = Find(d, DefaultRootWindow(d), argv[2], cmd == "dialog" ? 1 : 101, cmd == "find-ending");
      if (w) {
        std::printf("%lu\n", static_cast<unsigned long>(w));
        return 0;
      }
      // Often enough that the smoke test's start-up figure is good to about 10 ms.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 1;
  }
  Window w = static_cast<Window>(std::strtoul(argv[2], nullptr, 10));
  if (cmd == "name") {
    std::printf("%s\n", Title(d, w).c_str());
    return 0;
  }
  if (cmd == "shot" && argc >= 4) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return 1;
    std::vector<unsigned char> rgb;
    std::map<unsigned long, long> colours;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        unsigned long p = XGetPixel(image, x, y);
        ++colours[p];
        rgb.push_back((p >> 16) & 255);
        rgb.push_back((p >> 8) & 255);
        rgb.push_back(p & 255);
      }
    XDestroyImage(image);
    std::string file = argv[3];
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".ppm") == 0)
      WritePpm(argv[3], a.width, a.height, rgb);
    else
      WritePng(argv[3], a.width, a.height, rgb);
    long most = 0;
    for (auto& [c, n] : colours) most = std::max(most, n);
    long total = static_cast<long>(a.width) * a.height;
    std::printf("%dx%d, %zu colours, commonest %.1f%%\n", a.width, a.height, colours.size(), 100.0 * most / total);
    return colours.size() >= 3 && most * 100 < total * 99 ? 0 : 1;
  }
  if (cmd == "close") {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    requestFailed = false;
    if (!XSendEvent(d, w, False, NoEventMask, &e)) return 1;
    XSync(d, False);  // acknowledged before the exit, not only written out
    return requestFailed ? 1 : 0;
  }
  // popup <timeout-ms>: prints the id of a shown pop-up (an open menu: a top-level window the
  // window manager does not handle), once there is one.
  if (cmd == "popup") {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[2]));
    for (;;) {
      Window root, parent, *children = nullptr;
      unsigned int n = 0;
      Window found = 0;
      if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) {
        for (unsigned int i = n; i-- > 0 && !found;) {  // topmost first
          XWindowAttributes a;
          if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.override_redirect &&
              a.width >= 20 && a.height >= 20)
            found = children[i];
        }
        if (children) XFree(children);
      }
      if (found) {
        std::printf("%lu\n", static_cast<unsigned long>(found));
        return 0;
      }
      if (std::chrono::steady_clock::now() >= until) return 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // cover <id> [x y width height]: without a window manager nothing stands between the cover and
  // the server, so the covered part is magenta once the cover is mapped and is left so (the
  // program's windows have no background of the server's) until the program paints it again.
  if (cmd == "cover") {
    XWindowAttributes a;
    Window child;
    int left = 0, top = 0;
    if (!XGetWindowAttributes(d, w, &a) ||
        !XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &left, &top, &child))
      return 1;
    int x = 0, y = 0, width = a.width, height = a.height;
    if (argc >= 7) {
      x = std::atoi(argv[3]);
      y = std::atoi(argv[4]);
      width = std::atoi(argv[5]);
      height = std::atoi(argv[6]);
    }
    if (width <= 0 || height <= 0) return 2;
    XSetWindowAttributes set{};
    set.override_redirect = True;
    set.background_pixel = 0xFF00FF;
    Window cover = XCreateWindow(d, DefaultRootWindow(d), left + x, top + y, width, height, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &set);
    requestFailed = false;
    XMapRaised(d, cover);
    XSync(d, False);
    XUnmapWindow(d, cover);
    XDestroyWindow(d, cover);
    XSync(d, False);
    return requestFailed ? 1 : 0;
  }
  // settled <id> <timeout-ms>: waits until the window's picture stays the same over three
  // looks in a row, so a shot shows it fully drawn.
  if (cmd == "settled" && argc >= 4) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[3]));
    std::vector<char> last;
    int same = 0;
    while (std::chrono::steady_clock::now() < until) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(d, w, &a)) return 1;
      std::vector<char> now;
      if (a.map_state == IsViewable) {
        if (XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap)) {
          now.assign(image->data, image->data + static_cast<size_t>(image->bytes_per_line) * image->height);
          XDestroyImage(image);
        }
      }
      same = !now.empty() && now == last ? same + 1 : 0;
      if (same >= 2) return 0;
      last = std::move(now);
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    return 1;
  }
  return 2;
}
