// A model source that takes a system header outside the standard library, the include directive
// split over two lines by a backslash.
#inc\
lude <unistd.h>
