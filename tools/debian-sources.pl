#!/usr/bin/perl
# Prints where this machine's own apt sources get a Debian release from, so that the fresh check
# builds its root from the same archive the machine uses (a local mirror included) and the tree
# names no package host of its own. Reads what apt reads: etc/apt/sources.list and the files
# etc/apt/sources.list.d/*.list (one line an entry) and *.sources (deb822 stanzas), below ROOT
# (default /). Entries for source packages, disabled stanzas and files apt ignores are left out.
#
# Usage: debian-sources.pl [--root ROOT] SUITE
# Prints up to three lines, `KIND URI [KEYRING]`, KIND being `archive` (SUITE itself, which
# debootstrap needs), `updates` (SUITE-updates) and `security` (SUITE-security); KEYRING is the
# entry's signed-by file, when it names one. An entry must offer the main component. Where no
# entry names SUITE, the entries of the machine's own Debian release (its os-release codename)
# stand in for it: a Debian archive serves every release. Exits 1, printing nothing, when no
# entry gives the archive.
use strict;
use warnings;

my $root = '/';
if (@ARGV && $ARGV[0] eq '--root') {
    shift;
    $root = shift;
}
my $suite = shift;
die "usage: $0 [--root ROOT] SUITE\n" unless defined $root && defined $suite && !@ARGV;
$root =~ s{/*$}{};

# Every entry as { types, uris, suites, components, signed_by }, in the order apt reads them.
my @entries;

sub words { my $text = shift // ''; return grep { $_ ne '' } split(/\s+/, $text); }

sub read_file {
    my $path = shift;
    open(my $in, '<', $path) or return ();
    my @lines = <$in>;
    close $in;
    return @lines;
}

sub one_line_file {
    for my $line (read_file(shift)) {
        $line =~ s/#.*//;
        my ($type, $rest) = $line =~ /^\s*(\S+)\s+(.*)$/ or next;
        my %options;
        if ($rest =~ s/^\[([^\]]*)\]\s*//) {
            for my $option (words($1)) {
                my ($key, $value) = $option =~ /^([^=]+)=(.*)$/ or next;
                $options{lc $key} = $value;
            }
        }
        my ($uri, $entry_suite, @components) = words($rest);
        next unless defined $entry_suite;
        push @entries, { types => [$type], uris => [$uri], suites => [$entry_suite],
                         components => [@components], signed_by => $options{'signed-by'} };
    }
}

sub deb822_file {
    my @stanzas = ({});
    my $field;
    for my $line (read_file(shift)) {
        next if $line =~ /^#/;
        if ($line =~ /^\s*$/) {
            push @stanzas, {} if %{$stanzas[-1]};
            undef $field;
        } elsif ($line =~ /^([\w-]+):\s*(.*?)\s*$/) {
            $field = lc $1;
            $stanzas[-1]{$field} = $2;
        } elsif ($line =~ /^\s+(.*?)\s*$/ && defined $field) {
            # A field folded over lines (a key written inline, say) goes on.
            $stanzas[-1]{$field} .= "\n$1";
        }
    }
    for my $stanza (@stanzas) {
        next unless %$stanza;
        next if lc($stanza->{enabled} // 'yes') eq 'no';
        my $signed_by = $stanza->{'signed-by'};
        # A key written into the stanza itself is no file to hand on.
        undef $signed_by if defined $signed_by && $signed_by =~ /\n/;
        push @entries, { types => [words($stanza->{types})], uris => [words($stanza->{uris})],
                         suites => [words($stanza->{suites})],
                         components => [words($stanza->{components})], signed_by => $signed_by };
    }
}

one_line_file("$root/etc/apt/sources.list");
my $parts = "$root/etc/apt/sources.list.d";
if (opendir(my $dh, $parts)) {
    # apt's own rule for the names it reads in that folder.
    for my $name (sort grep { /^[A-Za-z0-9_.\-]+\.(?:list|sources)$/ } readdir $dh) {
        $name =~ /\.list$/ ? one_line_file("$parts/$name") : deb822_file("$parts/$name");
    }
    closedir $dh;
}

# The first entry that offers `$wanted` from the main component: its URI and keyring.
sub serving {
    my $wanted = shift;
    for my $entry (@entries) {
        next unless grep { $_ eq 'deb' } @{$entry->{types}};
        next unless grep { $_ eq 'main' } @{$entry->{components}};
        next unless grep { $_ eq $wanted } @{$entry->{suites}};
        my ($uri) = grep { m{^(?:https?|file|ftp)://} } @{$entry->{uris}};
        return ($uri, $entry->{signed_by}) if defined $uri;
    }
    return ();
}

my $release = $suite;
if (!serving($suite)) {
    my %os;
    for (read_file("$root/etc/os-release")) {
        $os{$1} = $2 if /^(\w+)="?(.*?)"?\s*$/;
    }
    $release = $os{VERSION_CODENAME}
        if ($os{ID} // '') eq 'debian' && defined $os{VERSION_CODENAME};
}
my ($archive) = serving($release) or exit 1;
for my $kind (['archive', $release], ['updates', "$release-updates"],
              ['security', "$release-security"]) {
    my ($uri, $keyring) = serving($kind->[1]) or next;
    print join(' ', $kind->[0], $uri, defined $keyring && $keyring ne '' ? $keyring : ()), "\n";
}
exit 0;
