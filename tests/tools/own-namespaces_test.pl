#!/usr/bin/perl
# In a unity build the files of a batch share one translation unit, so every source file keeps
# its own helpers where no other file's can merge with them: each anonymous namespace stands
# directly inside the namespace named after the file (its name in snake case, or its folder's and
# its name for a file whose name cannot name a namespace, `app_main`), never inside `marovin`,
# another file's namespace or one made up for the purpose; nothing is `static` outside the file's
# own namespace, save the few functions that call Q_INIT_RESOURCE (which may not stand inside a
# namespace); and no `using` stands at namespace scope outside the file's own namespace, where it
# would carry its names into the next files of the batch. A helper with external linkage in a
# shared namespace is the compiler's to find (-Wmissing-declarations). A folder below the source
# folder with a map of its own (docs/ARCHITECTURE.md) is a tree of its own and is left out.
# Usage: own-namespaces_test.pl SOURCE-FOLDER
use strict;
use warnings;

my $top = shift or die "usage: $0 SOURCE-FOLDER\n";
my @files;
sub walk {
    my $dir = shift;
    opendir(my $dh, $dir) or return;
    for my $entry (sort readdir $dh) {
        next if $entry =~ /^\./ || $entry =~ /^build/ || $entry eq 'node_modules';
        my $path = "$dir/$entry";
        if (-d $path) { walk($path) unless $path ne $top && -f "$path/docs/ARCHITECTURE.md"; }
        elsif ($entry =~ /\.cpp$/) { push @files, $path; }
    }
    closedir $dh;
}
walk($top);

# A name as the rule compares it: case and underscores aside, `CCC_worksheet` is `ccc_worksheet`.
sub plain { (my $name = lc shift) =~ s/_//g; return $name; }
sub min { return $_[0] < $_[1] ? $_[0] : $_[1]; }

my @failures;
my $blocks = 0;
for my $file (@files) {
    open(my $in, '<', $file) or die "$file: $!\n";
    my @lines = <$in>;
    close $in;
    (my $where = $file) =~ s/^\Q$top\E\///;
    my ($folder, $base) = $file =~ m{(?:([^/]+)/)?([^/]+)\.cpp$};
    my %own = (plain($base) => 1);
    $own{plain($folder . $base)} = 1 if defined $folder;
    my @open;    # the namespaces open at each line, innermost last; '' for an anonymous one
    for my $i (0 .. $#lines) {
        my $line = $lines[$i];
        my ($named) = grep { $_ ne '' } reverse @open;
        my $inside = defined $named ? $named : 'the global namespace';
        my $owns = defined $named && $own{plain($named)};
        if ($line =~ /^namespace \{/) {
            $blocks++;
            push @failures, sprintf("%s:%d: an anonymous namespace in %s, not the file's own",
                                    $where, $i + 1, $inside)
                unless $owns && $open[-1] ne '';
            push @open, '';
        } elsif ($line =~ /^namespace ([\w:]+) \{/) {
            push @open, split(/::/, $1);
        } elsif ($line =~ /^} \/\/ namespace(?: ([\w:]+))?\s*$/) {
            my @closed = defined $1 ? split(/::/, $1) : ('');
            splice(@open, -scalar(@closed)) if @open >= @closed;
        } elsif ($line =~ /^static\b/ && !$owns && !(grep { $_ eq '' } @open)
                 && join('', @lines[$i .. min($i + 3, $#lines)]) !~ /Q_INIT_RESOURCE/) {
            push @failures, "$where:" . ($i + 1) . ": a static declaration in $inside, not the"
                . " file's own namespace";
        } elsif ($line =~ /^using\b/ && !$owns && !(grep { $_ eq '' } @open)) {
            (my $what = $line) =~ s/\s+$//;
            push @failures, "$where:" . ($i + 1) . ": `$what` in $inside reaches the rest of"
                . " the batch";
        }
    }
}

printf "checked %d source files, %d anonymous namespaces\n", scalar(@files), $blocks;
print "FAILED: $_\n" for @failures;
exit(@failures ? 1 : 0);
